/*
 * Keeps one texture showing the frame of a video that is due. `at` moves forward through the
 * track, always holding one decoded frame in advance, and uploads what is due; time cannot run
 * backwards, and after the last frame its picture stays.
 */
#include "platform/video/video_texture.h"

#include "platform/video/media_track.h"

namespace platform {
namespace {

/// A frame that is later than this will be replaced before anyone sees it.
constexpr double overdue = 0.25;

}  // namespace

VideoTexture::VideoTexture(SDL_Renderer* renderer, const std::string& file)
    : renderer_(renderer), track_(std::make_unique<MediaTrack>(file, AVMEDIA_TYPE_VIDEO)), upcoming_(track_->next()) {}

// Defined here because deleting the track needs the complete `MediaTrack`.
VideoTexture::~VideoTexture() = default;

SDL_Texture* VideoTexture::at(float time) {
    // The first frame is taken whatever its time. At time 1, a frame due at 0.96 is uploaded, one
    // at 0.7 is skipped as overdue, and one at 1.04 waits.
    for (; upcoming_ && (!texture_ || track_->timeOf(*upcoming_) <= time); upcoming_ = track_->next()) {
        if (upcoming_->format != AV_PIX_FMT_YUV420P) return nullptr;
        if (!texture_ || time - track_->timeOf(*upcoming_) < overdue) upload(*upcoming_);
    }
    return texture_.get();
}

void VideoTexture::upload(const AVFrame& frame) {
    if (!texture_) {
        SDL_SetYUVConversionMode(frame.colorspace == AVCOL_SPC_BT709 ? SDL_YUV_CONVERSION_BT709
                                                                     : SDL_YUV_CONVERSION_BT601);
        texture_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_IYUV, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height));
    }
    const SDL_Rect area{0, 0, frame.width, frame.height};
    // The decoder's rows may be longer than the picture is wide, so each plane brings its own
    // stride.
    SDL_UpdateYUVTexture(texture_.get(), &area, frame.data[0], frame.linesize[0], frame.data[1], frame.linesize[1],
                         frame.data[2], frame.linesize[2]);
}

}  // namespace platform
