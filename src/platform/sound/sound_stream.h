#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/sdl.h"

namespace platform {

/// The speakers take stereo samples, left and right in turn, at this many pairs a second.
inline constexpr int sampleRate = 44100;

/// A sound that is decoded as it plays, so that not even music is ever whole in memory.
class SoundStream {
public:
    virtual ~SoundStream() = default;

    /// Fills `samples` and answers how many there were; fewer than asked for means the end.
    std::size_t read(std::span<float> samples, bool loop);

protected:
    /// Decodes a little more and hands it to `put`; answers false at the end.
    virtual bool decode() = 0;
    virtual bool rewind() { return false; }
    /// Takes one row of `count` samples for each channel. Channels beyond the first two are dropped.
    void put(std::span<const float* const> channels, int count, int rate);

private:
    Owned<SDL_AudioStream, SDL_FreeAudioStream> resampler_;
    std::vector<float> pairs_;
    bool ended_ = false;
};

/// Null if the file is missing or damaged.
std::unique_ptr<SoundStream> openOgg(const std::string& file);

}  // namespace platform
