/*
 * Writes numbers as text and passes each distinct warning on once.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace engine {

std::string numberText(float number) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

void Log::warn(const std::string& warning) {
    if (std::find(warnings_.begin(), warnings_.end(), warning) != warnings_.end()) return;
    // Stored before the listener runs, so a repeat from inside it returns early.
    warnings_.push_back(warning);
    if (onWarning) onWarning(warning);
}

}  // namespace engine
