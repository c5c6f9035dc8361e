#pragma once

#include "engine/animation/clip.h"
#include "engine/core/component.h"

namespace engine {

class Posable;

/// A track tied to the value that it drives. It remembers how it found that value.
class Channel {
public:
    Channel(Object& root, const Track& track);

    /// Whether the track has found its target, and that still exists.
    bool isTied() const { return static_cast<bool>(owner_); }
    const Track& track() const { return *track_; }
    Posable* posable() const { return isTied() ? posable_ : nullptr; }
    /// Goes on with another clip's track for the same value.
    void handOver(const Track& track) { track_ = &track; }

    void write(float time);
    void restore();

private:
    void tieToObject(Object& target, float* number);
    void tieToField(const Object& target);
    void writeNumber(float value);
    void writeSwitch(bool on) const;

    const Track* track_;
    Handle owner_;  ///< The object or component that the pointers below lead into.
    float* number_ = nullptr;
    Name* picture_ = nullptr;
    std::string* text_ = nullptr;
    Posable* posable_ = nullptr;

    float authored_ = 0;
    float written_ = 0;
    Name authoredText_;
};

}  // namespace engine
