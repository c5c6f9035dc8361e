#include "platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {

float FramePacer::waitForFrame(int framesPerSecond) {
    // A touch short, so that where the display paces the frames at this same rate, the two never fight.
    constexpr std::chrono::nanoseconds nearlyASecond = std::chrono::milliseconds(990);
    due_ = std::max(due_ + nearlyASecond / std::max(framesPerSecond, 1), Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point before = std::exchange(began_, Clock::now());
    return std::chrono::duration<float>(began_ - before).count();
}

}  // namespace platform
