#include "playtest/frames.h"

#include <sys/resource.h>

#include <numeric>

#include "platform/desktop.h"
#include "playtest/bot/bot.h"

namespace playtest {
namespace {

template <class Work>
double millisecondsOf(const Work& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

Report measureFrames(const RunOptions& options) {
    GameRun run(options.game);
    engine::World& world = run.world();
    platform::Desktop desktop("Knuckle Row", true, world.assets().files(), world.log());
    const auto frame = [&] { desktop.runFrame(world); };

    Report report;
    report.add("load_ms", millisecondsOf([&] { run.startAt(options.scene); }));
    report.add("first_frame_ms", millisecondsOf(frame));

    Bot bot(world, options.game.players, options.game.seed);
    std::vector<double> frames;
    const double end = world.clock().realTime() + options.seconds.value_or(20);
    do {
        bot.act();
        frames.push_back(millisecondsOf(frame));
    } while (world.clock().realTime() < end && !world.isQuitting());

    std::ranges::sort(frames);
    report.add("frames_per_second",
               1000 * static_cast<double>(frames.size()) / std::reduce(frames.begin(), frames.end()));
    report.add("frame_99th_ms", frames[frames.size() * 99 / 100]);
    report.add("peak_mib", peakMebibytes());
    return report;
}

}  // namespace playtest
