#pragma once

namespace engine {

enum class Tap { Light, Medium, Heavy };

/// What the game asks of the device that it runs on. This base does nothing, which suits a run without a screen.
class Host {
public:
    virtual ~Host() = default;

    virtual void setTargetFrameRate(int /*framesPerSecond*/) {}
    virtual void setResolution(int /*width*/, int /*height*/, bool /*fullScreen*/) {}
    virtual void setQualityLevel(int /*level*/) {}
    virtual void releaseUnusedAssets() {}
    virtual void hapticTap(Tap /*strength*/) {}
    virtual void requestReview() {}
};

}  // namespace engine
