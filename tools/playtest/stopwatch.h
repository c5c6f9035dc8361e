/*
 * Times a piece of work in fractions of a millisecond, by a clock that is never set back.
 */
#pragma once

#include <chrono>

namespace playtest {

template <class Work>
double millisecondsOf(const Work& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

}  // namespace playtest
