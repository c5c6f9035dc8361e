#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <string>

#include "platform/owned.h"

namespace platform {

/// Decodes the pictures or the sound of an mp4 file, frame by frame. What cannot be read has no frames.
class MediaTrack {
public:
    MediaTrack(const std::string& file, AVMediaType type);

    /// Good until the next call; null at the end.
    const AVFrame* next();
    /// When a frame is due, in seconds.
    double timeOf(const AVFrame& frame) const;

private:
    bool open(const std::string& file, AVMediaType type);
    bool feedDecoder();

    Owned<AVFormatContext, avformat_close_input> container_;
    Owned<AVCodecContext, avcodec_free_context> decoder_;
    Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    AVStream* stream_ = nullptr;
    bool ended_ = false;
};

}  // namespace platform
