#pragma once

#include "platform/sdl.h"

struct AVFrame;

namespace platform {

class MediaTrack;

/// The picture of one showing of a video, which only ever moves forward. It takes 4:2:0 video, as all players do.
class VideoTexture {
public:
    VideoTexture(SDL_Renderer* renderer, const std::string& file);
    ~VideoTexture();

    /// The frame that is due at `time`; null if the file has none.
    SDL_Texture* at(float time);

private:
    void upload(const AVFrame& frame);

    SDL_Renderer* renderer_;
    std::unique_ptr<MediaTrack> track_;
    const AVFrame* upcoming_;
    TextureHandle texture_;
};

}  // namespace platform
