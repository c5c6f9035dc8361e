#pragma once

#include <string>

#include "platform/video/ffmpeg.h"

namespace platform {

/// Decodes the pictures or the sound of an mp4 file, frame by frame. What cannot be read has no frames.
class MediaTrack {
public:
    MediaTrack(const std::string& file, AVMediaType type);
    MediaTrack(const MediaTrack&) = delete;
    MediaTrack& operator=(const MediaTrack&) = delete;
    ~MediaTrack();

    /// Good until the next call; null at the end.
    const AVFrame* next();
    /// When a frame is due, in seconds.
    double timeOf(const AVFrame& frame) const;

private:
    bool open(const std::string& file, AVMediaType type);
    bool feedDecoder();

    Ffmpeg av_;
    AVFormatContext* container_ = nullptr;
    AVCodecContext* decoder_ = nullptr;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVStream* stream_ = nullptr;
    bool ended_ = false;
};

}  // namespace platform
