#pragma once

#include <mutex>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/sound/channel.h"

namespace platform {

/// Makes the mixer's voices heard. Without a sound device it does nothing.
class Speakers {
public:
    /// Scales the whole mix, to leave room for a blow, its voice and the music at once.
    static constexpr float headroom = 0.6F;

    Speakers(const engine::Files& assets, engine::Log& log);
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    /// Starts, adjusts and stops sounds to match the mixer; for every frame.
    void follow(const engine::Mixer& mixer);
    void setPaused(bool paused) const;

private:
    std::unique_ptr<SoundStream> open(const engine::Voice& voice);
    /// Runs on the device's own thread.
    void fill(std::span<float> mix);

    const engine::Files& assets_;
    engine::Log& log_;
    Subsystem audio_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
    std::uint64_t newestVoice_ = 0;
    std::mutex mutex_;
    std::vector<Channel> channels_;
};

}  // namespace platform
