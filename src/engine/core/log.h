#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/name.h"

namespace engine {

/// The shortest text that reads back as the same number.
std::string numberText(float number);

/// Joins texts, names and numbers with nothing between them.
template <class... Pieces>
std::string join(const Pieces&... pieces) {
    [[maybe_unused]] const auto text = []<class Piece>(const Piece& piece) {
        if constexpr (std::is_same_v<Piece, bool>) {
            return std::string(piece ? "true" : "false");
        } else if constexpr (std::is_integral_v<Piece> || std::is_enum_v<Piece>) {
            return std::to_string(static_cast<long long>(piece));
        } else if constexpr (std::is_floating_point_v<Piece>) {
            return numberText(static_cast<float>(piece));
        } else if constexpr (std::is_base_of_v<Name, Piece>) {
            return piece.string();
        } else {
            return std::string(piece);
        }
    };
    std::string line;
    ((line += text(pieces)), ...);
    return line;
}

/// The debug log, which is off and free until someone listens, and warnings, each of which is given once.
class Log {
public:
    using Listener = std::function<void(const std::string&)>;

    Listener onDebug;
    Listener onWarning;

    template <class... Pieces>
    void debug(const Pieces&... pieces) const {
        if (onDebug) onDebug(join(pieces...));
    }
    void warn(const std::string& warning);
    const std::vector<std::string>& warnings() const { return warnings_; }

private:
    std::vector<std::string> warnings_;
};

}  // namespace engine
