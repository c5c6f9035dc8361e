/*
 * Takes a picture's box from the first `viewBox=` in its SVG text, without reading the rest as
 * XML. `load` reports a file that cannot be used and answers with an empty box.
 */
#include "engine/render/picture_size.h"

#include <array>
#include <charconv>

#include "engine/core/files.h"
#include "engine/data/assets.h"

namespace engine {

std::optional<PictureSize> PictureSize::parse(std::string_view svg) {
    constexpr std::string_view attribute = "viewBox=";
    std::size_t at = svg.find(attribute);
    if (at == std::string_view::npos) return {};
    at += attribute.size();

    std::array<float, 4> numbers{};
    for (float& number : numbers) {
        // At the end of the text nothing is left to read, so `from_chars` fails and the picture is
        // refused.
        at = std::min(svg.find_first_not_of("\"', ", at), svg.size());
        const auto [end, error] = std::from_chars(svg.data() + at, svg.data() + svg.size(), number);
        if (error != std::errc() || !std::isfinite(number)) return {};
        at = static_cast<std::size_t>(end - svg.data());
    }
    const auto [left, top, width, height] = numbers;
    if (width <= 0 || height <= 0) return {};
    // Turns y upwards: a viewBox of -10 -40 20 50 becomes x from -10 to 10 and y from -10 to 40.
    return PictureSize{{{left, -top - height}, {left + width, -top}}};
}

PictureSize PictureSize::load(Assets& assets, Name picture) {
    const std::string path = Assets::path(AssetKind::Picture, picture);
    const std::optional<PictureSize> size = parse(assets.files().read(path).value_or(""));
    if (!size)
        assets.reportUnusable(path, path + ":1: missing or damaged picture, expected an SVG file with a viewBox");
    return size.value_or(PictureSize{});
}

}  // namespace engine
