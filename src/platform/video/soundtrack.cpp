#include "platform/video/soundtrack.h"

#include "platform/video/media_track.h"

namespace platform {
namespace {

class Soundtrack final : public SoundStream {
public:
    explicit Soundtrack(const std::string& file) : track_(file, AVMEDIA_TYPE_AUDIO) {}

private:
    bool decode() override {
        const AVFrame* frame = track_.next();
        // Rows of floats are what the decoders of AAC, MP3 and Opus give.
        if (!frame || frame->format != AV_SAMPLE_FMT_FLTP) return false;
        put({reinterpret_cast<const float* const*>(frame->extended_data),
             static_cast<std::size_t>(frame->ch_layout.nb_channels)},
            frame->nb_samples, frame->sample_rate);
        return true;
    }

    MediaTrack track_;
};

}  // namespace

std::unique_ptr<SoundStream> openSoundtrack(const std::string& file) { return std::make_unique<Soundtrack>(file); }

}  // namespace platform
