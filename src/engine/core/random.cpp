/*
 * Draws from a scripted queue while it lasts, then from a seeded state; scripted draws leave that
 * state untouched.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace engine {

int Random::integer(int min, int limit) {
    if (limit <= min) return min;
    // In `integer(0, 5)` a scripted 2.9 gives 2 and a scripted 7 gives 4. `real` returns scripted
    // values unclamped.
    if (!scripted_.empty()) return std::clamp(static_cast<int>(nextScripted()), min, limit - 1);
    return min + static_cast<int>(next() % static_cast<std::uint64_t>(limit - min));
}

float Random::real(float min, float max) {
    if (!scripted_.empty()) return nextScripted();
    constexpr std::uint64_t steps = 0xffffff;
    // The low 24 bits over their largest value give a fraction from 0 to 1, both reachable.
    return min + (max - min) * (static_cast<float>(next() & steps) / steps);
}

void Random::script(std::vector<float> draws) { scripted_ = std::move(draws); }

// SplitMix64: tiny, and sound for any seed.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::nextScripted() {
    const float draw = scripted_.front();
    scripted_.erase(scripted_.begin());
    return draw;
}

}  // namespace engine
