#include "engine/video/video_length.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/data/assets.h"

namespace engine {
namespace {

std::uint64_t bigEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (const char byte : bytes) number = number << 8U | std::uint8_t(byte);
    return number;
}

/// The contents of the box of this type in a row of boxes; nothing if there is none or the row is cut short.
std::string_view findBox(std::string_view boxes, std::string_view type) {
    std::string_view found;
    while (boxes.size() >= 8) {
        std::uint64_t size = bigEndian(boxes.substr(0, 4));
        const std::size_t header = size == 1 ? 16 : 8;
        if (size == 1) size = bigEndian(boxes.substr(8, 8));
        if (size == 0) size = boxes.size();
        if (size < header || size > boxes.size()) return {};
        if (boxes.substr(4, 4) == type) found = boxes.substr(header, size - header);
        boxes.remove_prefix(size);
    }
    return found;
}

}  // namespace

std::optional<float> VideoLength::parse(std::string_view mp4) {
    constexpr std::uint64_t longestHours = 10;
    const std::string_view header = findBox(findBox(mp4, "moov"), "mvhd");
    if (header.size() < 32) return {};
    // Version and flags, two dates, ticks per second, ticks. Version 1 doubles the width of the dates and the ticks.
    const std::size_t width = header[0] == 1 ? 8 : 4;
    const std::uint64_t rate = bigEndian(header.substr(4 + 2 * width, 4));
    const std::uint64_t ticks = bigEndian(header.substr(8 + 2 * width, width));
    if (ticks == 0 || ticks > rate * 3600 * longestHours) return {};
    return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(rate));
}

VideoLength VideoLength::load(Assets& assets, Name file) {
    const std::optional<float> seconds = parse(assets.files().read(file.string()).value_or(""));
    if (!seconds) assets.reportUnusable(file.string(), unplayableVideo(file));
    return {seconds.value_or(0)};
}

std::string unplayableVideo(Name file) { return join(file, ": the video is missing or damaged"); }

}  // namespace engine
