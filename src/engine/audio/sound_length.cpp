/*
 * Derives a sound's length from two numbers in its Ogg bytes, the sample rate in the Vorbis header
 * and the sample count in the last page. A sound that cannot be measured is reported and gets the
 * length 0, which `Mixer::add` turns away.
 */
#include "engine/audio/sound_length.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/data/assets.h"

namespace engine {
namespace {

std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    // Starts from the last byte, so that the first ends up lowest: 0x44 0xAC gives 0xAC44, or
    // 44100. The cast keeps bytes from 0x80 upwards from turning negative.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) number = number << 8U | std::uint8_t(*byte);
    return number;
}

}  // namespace

std::optional<float> SoundLength::parse(std::string_view ogg) {
    // The first page names the sample rate, and every page counts the samples up to its end.
    constexpr std::size_t rateOffset = 12;
    constexpr std::size_t countOffset = 6;
    constexpr std::uint64_t longestHours = 10;
    const std::size_t header = ogg.substr(0, 64).find("\1vorbis");
    // The length is spelled out because the text holds a zero byte, where a plain literal would
    // end.
    const std::size_t lastPage = ogg.rfind(std::string_view("OggS\0", 5));
    if (header == std::string_view::npos || lastPage == std::string_view::npos) return {};
    if (header + rateOffset + 4 > ogg.size() || lastPage + countOffset + 8 > ogg.size()) return {};

    const std::uint64_t rate = littleEndian(ogg.substr(header + rateOffset, 4));
    const std::uint64_t samples = littleEndian(ogg.substr(lastPage + countOffset, 8));
    // A rate of 0 makes the limit 0, so a positive count fails here and the division never meets a
    // zero. The rate has 32 bits, so the product cannot overflow.
    if (samples == 0 || samples > rate * 3600 * longestHours) return {};
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

SoundLength SoundLength::load(Assets& assets, Name clip) {
    const std::string path = Assets::path(AssetKind::Sound, clip);
    const std::optional<float> seconds = parse(assets.files().read(path).value_or(""));
    if (!seconds) assets.reportUnusable(path, join(path, ": the sound is missing or damaged"));
    return {seconds.value_or(0), Name(path)};
}

}  // namespace engine
