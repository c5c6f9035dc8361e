/*
 * Reads the command line, sets up the world with its files, log and desktop, and runs frames until
 * the world quits. The exit code is 0 after a game or the help text, 1 if playing or printing the
 * help fails, and 2 if the options cannot be read.
 */
#include <cstdio>
#include <optional>
#include <random>
#include <span>

#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "game/components.h"
#include "platform/desktop.h"
#include "platform/user_folder.h"

namespace {

constexpr const char* usage = R"(Knuckle Row, a beat-'em-up for one or two players.

Usage: knuckle-row [OPTIONS]

  --windowed         Play in a window instead of on the full screen (F11 switches)
  --user-dir FOLDER  Keep the saves in this folder instead of ~/.local/share/knuckle-row
  --log              Print the debug log
  -h, --help         Show this text
)";

struct Options {
    bool help = false;
    bool windowed = false;
    bool log = false;
    std::filesystem::path userFolder = platform::userFolder();
};

// An empty result means that the complaint has already been printed. Parsing starts at 1 because
// word 0 is the program's name.
std::optional<Options> parseOptions(std::span<char*> words) {
    constexpr std::string_view userDirIs = "--user-dir=";
    Options options;
    for (std::size_t index = 1; index < words.size(); ++index) {
        const std::string_view word = words[index];
        if (word == "--help" || word == "-h") {
            options.help = true;
        } else if (word == "--windowed") {
            options.windowed = true;
        } else if (word == "--log") {
            options.log = true;
        } else if (word == "--user-dir" && index + 1 < words.size()) {
            // Steps past the folder, so that it is not read as an option in its turn. If
            // --user-dir is the last word, the test above fails and it ends up as an incomplete
            // option.
            options.userFolder = words[++index];
        } else if (word.starts_with(userDirIs)) {
            options.userFolder = word.substr(userDirIs.size());
        } else {
            // Prints from the argument array, since %s needs the terminating zero that a
            // string_view does not promise.
            std::fprintf(stderr, "Unknown or incomplete option: %s\n\n%s", words[index], usage);
            return {};
        }
    }
    return options;
}

void play(const Options& options) {
    engine::Log log;
    log.onWarning = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    if (options.log) log.onDebug = log.onWarning;

    // Each object is handed some of those above it. Destruction runs in reverse, so the world goes
    // first and the log last.
    const platform::DiskFiles assetFiles(platform::assetFolder());
    platform::DiskFiles userFiles(options.userFolder);
    engine::Assets assets(assetFiles, log);
    platform::Desktop desktop("Knuckle Row", options.windowed, assetFiles, log);
    engine::World world({game::components(), assets, userFiles, desktop, log, std::random_device()()});
    // Tested before the first load, so that a missing scene folder ends in a message that names
    // the place; main() prints it.
    if (!world.hasScene(0)) throw std::runtime_error("The game's scenes are not in " + assetFiles.locate("scenes"));

    world.loadScene(0);
    world.settle();
    while (!world.isQuitting()) desktop.runFrame(world);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions({argv, static_cast<std::size_t>(argc)});
    if (!options) return 2;
    if (options->help) return std::fputs(usage, stdout) < 0 ? 1 : 0;
    try {
        play(*options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
