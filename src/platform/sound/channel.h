#pragma once

#include <optional>

#include "engine/audio/mixer.h"
#include "platform/sound/sound_stream.h"

namespace platform {

/// One of the mixer's voices as it is heard.
class Channel {
public:
    /// Without a stream it is silent.
    Channel(const engine::Voice& voice, float gain, std::unique_ptr<SoundStream> stream);

    std::uint64_t voiceId() const { return voiceId_; }
    void follow(const engine::Voice& voice, float gain);
    /// Fades out within the next `addTo`, unless it is about to end anyway.
    void stop() { stopped_ = true; }
    bool hasFadedOut() const { return stopped_ && heardGain_ == 0; }

    /// Adds its next samples to `mix`. A change of gain is spread over them, so that it does not click.
    void addTo(std::span<float> mix);

private:
    bool keepInStep();
    std::size_t read();

    std::uint64_t voiceId_;
    std::unique_ptr<SoundStream> stream_;
    std::vector<float> samples_;
    float gain_ = 0;
    float heardGain_;
    float length_ = 0;
    bool loop_ = false;
    bool stopped_ = false;

    std::optional<float> videoTime_;
    double played_ = 0;
    bool waiting_ = false;
};

}  // namespace platform
