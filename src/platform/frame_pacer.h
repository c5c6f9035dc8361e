#pragma once

#include <chrono>

namespace platform {

/// Keeps a frame rate by sleeping, and measures the frames.
class FramePacer {
public:
    /// Sleeps until the next frame is due; answers how many seconds ago the last one began.
    float waitForFrame(int framesPerSecond);
    /// After a pause that the game is not to make up for.
    void restart() { due_ = began_ = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point began_ = Clock::now();
    Clock::time_point due_ = began_;
};

}  // namespace platform
