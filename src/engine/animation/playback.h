#pragma once

#include <vector>

#include "engine/core/needs.h"

namespace engine {

struct Clip;
class Channel;

/// Plays one clip at a time on an object and its children: writes the tracks, fires the events, and puts back what a
/// clip has changed when it is left. A copy plays nothing.
class Playback {
public:
    Playback();
    Playback(const Playback& other);
    Playback& operator=(const Playback&) = delete;
    ~Playback();

    /// Events before `time` are passed over.
    void begin(Object& root, const Clip& clip, float time = 0);
    void leave();
    /// Moves on and fires the events on the way. One of them may begin another clip, which ends the move.
    void advance(float seconds, bool loop);
    /// Writes the tracks as they stand now.
    void show();
    /// The same without the tracks that switch things, so that no game code runs.
    void showLooks();

    const Clip* clip() const { return clip_; }
    float time() const { return time_; }
    bool hasEnded() const { return ended_; }

    /// Every track must find its target and every event a listed call.
    static void listNeeds(Needs& needs, Object& root, const Clip& clip);

private:
    bool fireEventsUpTo(float time);

    Object* root_ = nullptr;
    const Clip* clip_ = nullptr;
    std::vector<Channel> channels_;
    float time_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned take_ = 0;  ///< Changes with the clip, so that a caller can tell that a handler has swapped it.
    bool ended_ = false;
};

}  // namespace engine
