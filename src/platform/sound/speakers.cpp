/*
 * Plays the mixer's voices through an SDL audio device. Once a frame `follow` matches the channels
 * to the voices, while the device's thread calls `fill` to mix them; the mutex guards the channels
 * that both use. A voice that is gone is only told to stop, and its channel is removed in a later
 * frame, once `fill` has faded it out.
 */
#include "platform/sound/speakers.h"

#include "platform/video/soundtrack.h"

namespace platform {
namespace {

using engine::Voice;

// At 44100 pairs a second this is about 23 ms, which is also the time over which a change of gain
// is spread.
constexpr Uint16 pairsPerFill = 1024;

/// Bends the loudest samples, so that a pile of sounds never clips.
float limited(float sum) {
    const float sample = sum * Speakers::headroom;
    constexpr float knee = 0.8F;
    const float excess = std::abs(sample) - knee;
    // A sum of 1 gives 0.6 and passes unchanged; a sum of 2 gives 1.2, which is 0.4 above the knee
    // and is bent to about 0.99.
    return excess <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

}  // namespace

Speakers::Speakers(const engine::Files& assets, engine::Log& log) : assets_(assets), log_(log) {
    const SDL_AudioSpec format{
        .freq = sampleRate,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = pairsPerFill,
        .callback =
            [](void* self, Uint8* bytes, int size) {
                static_cast<Speakers*>(self)->fill({reinterpret_cast<float*>(bytes), size / sizeof(float)});
            },
        .userdata = this,
    };
    // No deviation from the format is allowed, so SDL converts for the device and `fill` can count
    // on stereo floats.
    if (audio_.started()) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) log_.warn("There is no sound device, so the game is silent.");
    // SDL opens a device paused, so `fill` does not run before this.
    setPaused(false);
}

Speakers::~Speakers() {
    // Closing ends the callbacks while the channels and the mutex, destroyed after this body,
    // still exist.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Speakers::setPaused(bool paused) const {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void Speakers::follow(const engine::Mixer& mixer) {
    if (device_ == 0) return;
    const std::span<const Voice> voices = mixer.voices();

    // Files are opened before the lock is taken: the device must never wait for the disk.
    std::vector<Channel> started;
    for (const Voice& voice : voices) {
        // Ids have to grow: a voice whose id is not above the highest seen so far gets no channel.
        if (voice.id > newestVoice_) started.emplace_back(voice, mixer.gain(voice), open(voice));
        newestVoice_ = std::max(newestVoice_, voice.id);
    }

    const std::scoped_lock lock(mutex_);
    std::erase_if(channels_, [](const Channel& channel) { return channel.hasFadedOut(); });
    for (Channel& channel : channels_) {
        const auto voice = std::ranges::find(voices, channel.voiceId(), &Voice::id);
        if (voice == voices.end()) {
            channel.stop();
        } else {
            channel.follow(*voice, mixer.gain(*voice));
        }
    }
    // Added last, since they already have this frame's gain and need no `follow`.
    std::ranges::move(started, std::back_inserter(channels_));
}

std::unique_ptr<SoundStream> Speakers::open(const Voice& voice) {
    const std::string file = assets_.locate(voice.file.string());
    std::unique_ptr<SoundStream> stream = voice.kind == Voice::Kind::Soundtrack ? openSoundtrack(file) : openOgg(file);
    // The voice still gets a channel, a silent one, so the file is not tried again in each frame.
    if (!stream) log_.warn(engine::join(voice.file, ": the sound is missing or damaged"));
    return stream;
}

void Speakers::fill(std::span<float> mix) {
    // The channels only add to the buffer, so it has to start from silence.
    std::ranges::fill(mix, 0.F);
    const std::scoped_lock lock(mutex_);
    for (Channel& channel : channels_) channel.addTo(mix);
    std::ranges::transform(mix, mix.begin(), limited);
}

}  // namespace platform
