#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class AudioSource;

/// Effects and music have a level each, and both then pass through the master's. Direct sound passes through none.
enum class MixerGroup { Effects, Music, Master, Direct };

/// One sound that is playing.
struct Voice {
    enum class Kind { Clip, OneShot, Soundtrack };

    Kind kind = Kind::Clip;
    Name file;
    float length = 0;
    Ref<AudioSource> source{};  ///< While there is one, the voice follows its volume, group and looping.
    float scale = 1;

    std::uint64_t id = 0;
    float time = 0;  ///< A soundtrack's is set by its video, and the speakers keep in step with it.
    float volume = 1;
    MixerGroup group = MixerGroup::Master;
    bool loop = false;
};

/// Everything that sounds, and how loud. It runs in real time and needs no speakers: they only follow `voices`.
class Mixer {
public:
    static constexpr float silentDecibels = -80;

    /// The exposed parameters are "music", "effects" and "Volume", the master's. Answers whether there is such a one.
    bool setDecibels(Name parameter, float decibels);
    float decibels(Name parameter) const;

    std::span<const Voice> voices() const { return voices_; }
    /// The factor by which the speakers scale a voice's samples.
    float gain(const Voice& voice) const;

    void advance(float realSeconds);

    // For the components that make sound.
    std::uint64_t add(Voice voice);
    Voice* find(std::uint64_t id);
    void remove(std::uint64_t id);
    void removeAllOf(const AudioSource& source);
    /// Stops a source's clip and lets its one-shots ring out briefly without it.
    void disown(const AudioSource& source);
    bool playsAnyOf(const AudioSource& source) const;

private:
    std::vector<Voice> voices_;
    std::uint64_t lastId_ = 0;
    float decibels_[3] = {};
};

}  // namespace engine
