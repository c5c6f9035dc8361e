#include "platform/video/media_track.h"

#include <span>

namespace platform {

MediaTrack::MediaTrack(const std::string& file, AVMediaType type) {
    av_log_set_level(AV_LOG_QUIET);
    ended_ = !open(file, type);
}

bool MediaTrack::open(const std::string& file, AVMediaType type) {
    AVFormatContext* container = nullptr;
    if (avformat_open_input(&container, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr) < 0)
        return false;
    container_.reset(container);

    for (AVStream* stream : std::span(container->streams, container->nb_streams)) {
        if (!stream_ && stream->codecpar->codec_type == type) stream_ = stream;
        if (stream != stream_) stream->discard = AVDISCARD_ALL;
    }
    const AVCodec* codec = stream_ ? avcodec_find_decoder(stream_->codecpar->codec_id) : nullptr;
    if (!codec) return false;
    decoder_.reset(avcodec_alloc_context3(codec));
    if (!decoder_ || avcodec_parameters_to_context(decoder_.get(), stream_->codecpar) < 0) return false;
    decoder_->pkt_timebase = stream_->time_base;
    return avcodec_open2(decoder_.get(), codec, nullptr) >= 0;
}

const AVFrame* MediaTrack::next() {
    while (!ended_) {
        const int result = avcodec_receive_frame(decoder_.get(), frame_.get());
        if (result >= 0) return frame_.get();
        ended_ = result != AVERROR(EAGAIN) || !feedDecoder();
    }
    return nullptr;
}

bool MediaTrack::feedDecoder() {
    // No packet tells the decoder to give up the frames that it still holds.
    if (av_read_frame(container_.get(), packet_.get()) < 0) return avcodec_send_packet(decoder_.get(), nullptr) >= 0;
    const bool taken =
        packet_->stream_index != stream_->index || avcodec_send_packet(decoder_.get(), packet_.get()) >= 0;
    av_packet_unref(packet_.get());
    return taken;
}

double MediaTrack::timeOf(const AVFrame& frame) const {
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream_->time_base);
}

}  // namespace platform
