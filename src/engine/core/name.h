#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

constexpr std::uint64_t hashText(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325) {
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return hash;
}

/// A text that compares as fast as a number: a tag, an object's name, an animation boolean, an asset.
class Name {
public:
    constexpr Name() = default;

    template <std::size_t Size>
    constexpr Name(const char (&literal)[Size]) : text_(literal, Size - 1), hash_(hashText(text_)) {}

    /// For texts made at run time; each distinct one is remembered for good.
    explicit Name(std::string_view text);

    constexpr std::string_view text() const { return text_; }
    std::string string() const { return std::string(text_); }
    constexpr std::uint64_t hash() const { return hash_; }
    constexpr bool empty() const { return text_.empty(); }
    constexpr bool operator==(const Name& other) const { return hash_ == other.hash_; }

private:
    std::string_view text_;
    std::uint64_t hash_ = hashText("");
};

}  // namespace engine

template <>
struct std::hash<engine::Name> {
    std::size_t operator()(const engine::Name& name) const noexcept { return name.hash(); }
};
