#include "platform/sound/channel.h"

namespace platform {
namespace {

/// How many seconds the speakers may run ahead of the game, or behind it.
constexpr double mostDrift = 0.1;

}  // namespace

Channel::Channel(const engine::Voice& voice, float gain, std::unique_ptr<SoundStream> stream)
    : voiceId_(voice.id), stream_(std::move(stream)), heardGain_(gain) {
    follow(voice, gain);
}

void Channel::follow(const engine::Voice& voice, float gain) {
    gain_ = gain;
    length_ = voice.length;
    loop_ = voice.loop;
    if (voice.kind == engine::Voice::Kind::Soundtrack) videoTime_ = voice.time;
}

void Channel::addTo(std::span<float> mix) {
    samples_.resize(mix.size());
    const std::size_t count = stream_ && keepInStep() ? read() : 0;
    // The speakers run a little behind the mixer, and a short click must not lose its end to that.
    const bool runsOut = count > 0 && !loop_ && played_ < length_ && played_ > length_ - mostDrift;
    if (stopped_ && !runsOut) gain_ = 0;
    const float slope = (gain_ - heardGain_) / static_cast<float>(mix.size());
    for (std::size_t index = 0; index < count; ++index) {
        mix[index] += samples_[index] * (heardGain_ + slope * static_cast<float>(index));
    }
    heardGain_ = gain_;
}

/// Skips what a soundtrack has fallen behind by, and answers false while it has to wait for its video.
bool Channel::keepInStep() {
    if (!videoTime_) return true;
    if (played_ < *videoTime_ - mostDrift) {
        while (played_ < *videoTime_ && read() > 0) continue;
    }
    waiting_ = played_ > *videoTime_ + (waiting_ ? 0 : mostDrift);
    return !waiting_;
}

std::size_t Channel::read() {
    const std::size_t count = stream_->read(samples_, loop_);
    played_ += static_cast<double>(count) / (2 * sampleRate);
    return count;
}

}  // namespace platform
