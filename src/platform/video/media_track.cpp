/*
 * Opens one stream of an mp4 file and decodes it on demand. `next` asks the decoder for a frame
 * and feeds it packets until it has one; a failure in opening, reading or decoding ends the track
 * for good. All calls go through the loaded FFmpeg functions, which must outlive the objects they
 * made.
 */
#include "platform/video/media_track.h"

#include <span>

namespace platform {

MediaTrack::MediaTrack(const std::string& file, AVMediaType type) { ended_ = !av_.isLoaded() || !open(file, type); }

MediaTrack::~MediaTrack() {
    // Without the library the function pointers may be null, and nothing was allocated.
    if (!av_.isLoaded()) return;
    av_.av_frame_free(&frame_);
    av_.av_packet_free(&packet_);
    av_.avcodec_free_context(&decoder_);
    av_.avformat_close_input(&container_);
}

bool MediaTrack::open(const std::string& file, AVMediaType type) {
    av_.av_log_set_level(AV_LOG_QUIET);
    packet_ = av_.av_packet_alloc();
    frame_ = av_.av_frame_alloc();
    const AVInputFormat* mp4 = av_.av_find_input_format("mp4");
    // The prefix keeps a colon in the name from being read as a protocol.
    if (!packet_ || !frame_ || av_.avformat_open_input(&container_, ("file:" + file).c_str(), mp4, nullptr) < 0)
        return false;

    for (AVStream* stream : std::span(container_->streams, container_->nb_streams)) {
        // The first stream of the wanted type wins; the others are discarded, so that their
        // packets are not delivered.
        if (!stream_ && stream->codecpar->codec_type == type) stream_ = stream;
        if (stream != stream_) stream->discard = AVDISCARD_ALL;
    }
    const AVCodec* codec = stream_ ? av_.avcodec_find_decoder(stream_->codecpar->codec_id) : nullptr;
    if (!codec) return false;
    decoder_ = av_.avcodec_alloc_context3(codec);
    if (!decoder_ || av_.avcodec_parameters_to_context(decoder_, stream_->codecpar) < 0) return false;
    decoder_->pkt_timebase = stream_->time_base;
    return av_.avcodec_open2(decoder_, codec, nullptr) >= 0;
}

const AVFrame* MediaTrack::next() {
    while (!ended_) {
        const int result = av_.avcodec_receive_frame(decoder_, frame_);
        if (result >= 0) return frame_;
        // EAGAIN means that the decoder wants another packet; any other error, the end included,
        // is final.
        ended_ = result != AVERROR(EAGAIN) || !feedDecoder();
    }
    return nullptr;
}

bool MediaTrack::feedDecoder() {
    // No packet tells the decoder to give up the frames that it still holds.
    if (av_.av_read_frame(container_, packet_) < 0) return av_.avcodec_send_packet(decoder_, nullptr) >= 0;
    // A packet of another stream counts as taken, so that `next` simply goes on to the following
    // one.
    const bool taken = packet_->stream_index != stream_->index || av_.avcodec_send_packet(decoder_, packet_) >= 0;
    av_.av_packet_unref(packet_);
    return taken;
}

double MediaTrack::timeOf(const AVFrame& frame) const {
    // Timestamps count in units of the time base: 6400 at 1/12800 is 0.5 seconds.
    return static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream_->time_base);
}

}  // namespace platform
