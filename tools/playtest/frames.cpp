/*
 * Runs the game in a window and measures a stretch of play. ShownGame joins a GameRun to a
 * Desktop; measureFrames loads the scene through it, then repeats bot, frame and crowd upkeep
 * until the real-time limit or until the game quits. The frame times are sorted afterwards to read
 * the figures off.
 */
#include "playtest/frames.h"

#include <sys/resource.h>

#include <ctime>
#include <numeric>

#include "playtest/bot/bot.h"
#include "playtest/crowd.h"
#include "playtest/stopwatch.h"

namespace playtest {
namespace {

/// No player leaves the menu sooner.
constexpr int menuFrames = 6;

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kibibytes. It is the peak of the whole process, loading included.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// Of all threads together.
double processorMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

// The desktop is built from run_'s world, so run_ must stay declared before desktop_.
ShownGame::ShownGame(const GameOptions& options)
    : run_(options), desktop_("Knuckle Row", true, world().assets().files(), world().log()) {
    run_.openMenu();
    for (int count = 0; count < menuFrames; ++count) frame();
}

double ShownGame::launch(const std::string& scene) {
    return millisecondsOf([&] {
        run_.launch(scene);
        frame();
    });
}

Report measureFrames(const RunOptions& options, int crowd) {
    ShownGame game(options.game);
    engine::World& world = game.world();
    Report report;
    report.add("load_ms", game.launch(options.scene));

    Crowd enemies(world, crowd);
    Bot bot(world, options.game.players, options.game.seed);
    std::vector<double> frames;
    // Taken after the load, so that the processor time covers the measured frames alone.
    const double processorBefore = processorMilliseconds();
    const double end = world.clock().realTime() + options.seconds.value_or(20);
    // At least one frame is played even with a limit of 0 seconds, so the division by count and
    // frames.back() have something to work on.
    do {
        frames.push_back(millisecondsOf([&] {
            bot.act();
            game.frame();
            enemies.sustain();
        }));
    } while (world.clock().realTime() < end && !world.isQuitting());

    const auto count = static_cast<double>(frames.size());
    std::ranges::sort(frames);
    report.add("frames_per_second", 1000 * count / std::reduce(frames.begin(), frames.end()));
    // Of 1200 sorted frames this is index 1188, with 11 frames at least as long after it. The
    // index stays below the size for any count.
    report.add("frame_99th_ms", frames[frames.size() * 99 / 100]);
    report.add("worst_frame_ms", frames.back());
    report.add("cpu_ms_per_frame", (processorMilliseconds() - processorBefore) / count);
    report.add("peak_mib", peakMebibytes());
    return report;
}

}  // namespace playtest
