#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/routine.h"

namespace engine {

/// Game time, which the time scale slows or stops, and real time, which goes on.
class Clock {
public:
    static constexpr float physicsStep = 0.02F;
    /// After a stall the game resumes where it was instead of leaping ahead.
    static constexpr float longestFrame = 0.1F;

    /// Takes effect with the next frame.
    float timeScale = 1;

    float frameTime() const { return frameTime_; }
    float realFrameTime() const { return realFrameTime_; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    double now(TimeBase base) const { return base == TimeBase::Game ? time_ : realTime_; }
    /// Whether a moment has come, forgiving the rounding that summed frame times gather.
    bool reached(double moment, TimeBase base = TimeBase::Game) const { return now(base) >= moment - slack; }
    std::uint64_t frame() const { return frame_; }
    /// How far game time stands between the last physics step and the next, from 0 to 1.
    float physicsBlend() const { return std::clamp(static_cast<float>(unstepped_) / physicsStep, 0.F, 1.F); }

    void beginFrame(float realSeconds) {
        ++frame_;
        realFrameTime_ = std::clamp(realSeconds, 0.F, longestFrame);
        frameTime_ = realFrameTime_ * std::max(timeScale, 0.F);
        realTime_ += realFrameTime_;
        time_ += frameTime_;
        unstepped_ += frameTime_;
    }

    /// Answers true once for every physics step that is due.
    bool takePhysicsStep() {
        if (unstepped_ < physicsStep - slack) return false;
        unstepped_ -= physicsStep;
        return true;
    }

private:
    static constexpr double slack = 1e-6;

    float frameTime_ = 0;
    float realFrameTime_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    double unstepped_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
