/*
 * Decodes sound in small pieces and resamples it to the speakers' format as they ask for it.
 * `read` calls `decode` until enough is ready, `decode` hands its samples to `put`, and `put`
 * feeds the resampler from which `read` then takes them. The Ogg decoder is one source for this;
 * others supply their own `decode`.
 */
#include "platform/sound/sound_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace platform {
namespace {

class OggStream final : public SoundStream {
public:
    explicit OggStream(const std::string& file) : open_(ov_fopen(file.c_str(), &ogg_) == 0) {}
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream() override {
        if (open_) ov_clear(&ogg_);
    }

    bool isOpen() const { return open_; }

private:
    bool decode() override {
        constexpr int chunk = 2048;
        float** channels = nullptr;
        const long count = ov_read_float(&ogg_, &channels, chunk, nullptr);
        // An error counts as the end, just as 0 does.
        if (count <= 0) return false;
        const vorbis_info& format = *ov_info(&ogg_, -1);
        put({channels, static_cast<std::size_t>(format.channels)}, static_cast<int>(count),
            static_cast<int>(format.rate));
        return true;
    }
    bool rewind() override { return ov_pcm_seek(&ogg_, 0) == 0; }

    // Must stay ahead of `open_`, whose initialiser fills it.
    OggVorbis_File ogg_{};
    bool open_;
};

}  // namespace

std::size_t SoundStream::read(std::span<float> samples, bool loop) {
    const auto wanted = static_cast<int>(samples.size_bytes());
    while (!ended_ && (!resampler_ || SDL_AudioStreamAvailable(resampler_.get()) < wanted)) {
        // At the end a looping sound is rewound and tried once more; if that yields nothing either
        // it is over, so an empty file cannot loop for ever.
        ended_ = !decode() && !(loop && rewind() && decode());
        // `decode` may succeed without a resampler having come of it, and then this loop would
        // never have enough.
        if (!resampler_) ended_ = true;
        // The resampler holds back its last samples until it is told that no more will come.
        if (resampler_ && ended_) SDL_AudioStreamFlush(resampler_.get());
    }
    // The answer is in bytes, and negative on failure.
    const int bytes = resampler_ ? SDL_AudioStreamGet(resampler_.get(), samples.data(), wanted) : 0;
    return static_cast<std::size_t>(std::max(bytes, 0)) / sizeof(float);
}

void SoundStream::put(std::span<const float* const> channels, int count, int rate) {
    // Made with the first piece, as the rate is not known before.
    if (!resampler_) resampler_.reset(SDL_NewAudioStream(AUDIO_F32SYS, 2, rate, AUDIO_F32SYS, 2, sampleRate));
    if (!resampler_ || channels.empty()) return;
    const float* left = channels[0];
    // A mono sound goes to both sides.
    const float* right = channels.size() > 1 ? channels[1] : left;
    pairs_.clear();
    for (int index = 0; index < count; ++index) pairs_.insert(pairs_.end(), {left[index], right[index]});
    SDL_AudioStreamPut(resampler_.get(), pairs_.data(), static_cast<int>(pairs_.size() * sizeof(float)));
}

std::unique_ptr<SoundStream> openOgg(const std::string& file) {
    auto stream = std::make_unique<OggStream>(file);
    return stream->isOpen() ? std::move(stream) : nullptr;
}

}  // namespace platform
