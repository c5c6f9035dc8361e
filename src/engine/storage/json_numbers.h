/*
 * Tells whether a JSON number lies within the range of an int or a float.
 */
#pragma once

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

inline bool fitsInt(const nlohmann::json& value) {
    // A double holds both limits exactly, so 2147483648 is refused.
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

inline bool fitsFloat(const nlohmann::json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace engine
