/*
 * Times the game in three ways and gathers the figures in one report: the slowest fight among the
 * shipped scenes, the cost of a large crowd against a small one, and the slowest scene load. The
 * fights run in a GameRun, with only its steps on the stopwatch, while loads go through a
 * ShownGame. Repeated tries reduce noise, and a fight that never comes about is reported as a
 * failure instead of a number.
 */
#include "playtest/bench.h"

#include <unistd.h>

#include "game/tags.h"
#include "playtest/bot/bot.h"
#include "playtest/crowd.h"
#include "playtest/frames.h"
#include "playtest/stopwatch.h"

namespace playtest {
namespace {

using namespace engine;

/// Noise only ever adds time, so the best of a few tries counts: the best whole try, for its frames hang together.
constexpr int tries = 3;
constexpr std::size_t fightFrames = 900;

struct Fight {
    double realtimeFactor = 0;
    int blowsDealt = 0;
    int blowsTaken = 0;
};

/// Two bots against a crowd, on top of whoever the scene brings. Nothing comes of a scene without fighters, or of one
/// that a video holds up.
template <class Start>
std::optional<Fight> measureFight(const Start& start, int enemies, float spacing) {
    std::optional<Fight> best;
    for (int attempt = 0; attempt < tries; ++attempt) {
        GameRun run({.players = 2, .difficulty = 1});
        start(run);
        run.step();
        // The start must have run one step before the player is looked for; a scene without one
        // ends the measurement, not just this try.
        if (!run.world().findByTag(game::tag::Player)) return {};
        Crowd crowd(run.world(), enemies, spacing);
        Bot bot(run.world(), 2, 1);
        const double began = run.world().clock().time();
        double milliseconds = 0;
        for (std::size_t frame = 0; frame < fightFrames; ++frame) {
            bot.act();
            // Only the step is timed, so the work of the bot and the crowd's upkeep do not count
            // against the simulation.
            milliseconds += millisecondsOf([&] { run.step(); });
            crowd.sustain();
        }
        if (crowd.blowsDealt == 0) return {};
        // Simulated seconds per real second: 15 simulated seconds that took 500 ms give 30, and a
        // higher factor is faster.
        const Fight fight{(run.world().clock().time() - began) / (milliseconds / 1000), crowd.blowsDealt,
                          crowd.blowsTaken};
        if (!best || fight.realtimeFactor > best->realtimeFactor) best = fight;
    }
    return best;
}

std::vector<int> shippedScenes() {
    std::vector<int> scenes;
    // The run is declared in the loop's head so that it outlives the walk through its catalog.
    for (GameRun run({}); const auto& [scene, file] : run.world().assets().catalog().scenes) scenes.push_back(scene);
    return scenes;
}

void addSlowestFight(Report& report) {
    // Starting at infinity lets the first measured fight become the slowest. The scene stays -1 if
    // none is measured.
    Fight slowest{.realtimeFactor = HUGE_VAL};
    int slowestScene = -1;
    for (const int scene : shippedScenes()) {
        const auto fight = measureFight([=](GameRun& run) { run.startAt(std::to_string(scene)); }, 12, 0.8F);
        if (!fight || fight->realtimeFactor >= slowest.realtimeFactor) continue;
        slowest = *fight;
        slowestScene = scene;
    }
    if (slowestScene < 0) return report.fail("no scene came to a fight");
    report.add("realtime_factor", slowest.realtimeFactor);
    report.add("slowest_fight_scene", slowestScene);
    report.add("blows_dealt", slowest.blowsDealt);
    report.add("blows_taken", slowest.blowsTaken);
}

void addCrowdCost(Report& report) {
    const auto emptyStreet = [](GameRun& run) {
        run.startAtText("{extends: stage/base, children: [{extends: places/02_row}]}");
    };
    const auto few = measureFight(emptyStreet, 10, 6);
    // Count times spacing is 60 in both fights, so the larger crowd is denser, not more spread
    // out.
    const auto many = measureFight(emptyStreet, 100, 0.6F);
    if (!few || !many) return report.fail("the crowd did not come to a fight");
    // Factors of 120 for the few and 40 for the many give a ratio of 3: the large crowd runs three
    // times slower.
    report.add("crowd_cost_ratio", few->realtimeFactor / many->realtimeFactor);
}

/// In a program that has shown nothing but its menu, and with saves that go to the disk.
double coldLoadMilliseconds(int scene) {
    // The process id keeps benches that run side by side out of each other's saves.
    const auto saves = std::filesystem::temp_directory_path() / join("knuckle-row-bench-", getpid());
    // The game is a temporary that ends with this statement, so it is gone before its save folder
    // is removed.
    const double milliseconds = ShownGame({.players = 2, .userFolder = saves}).launch(std::to_string(scene));
    std::filesystem::remove_all(saves);
    return milliseconds;
}

void addSlowestLoad(Report& report) {
    // Set before the first game is launched, so that loading needs neither a window nor a sound
    // device.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::pair<double, int> worst;
    for (const int scene : shippedScenes()) {
        double best = HUGE_VAL;
        // A scene counts by its best try, so once a try is no slower than the worst so far, more
        // tries cannot make it the worst. With a worst of 400 ms, a first try of 350 ms ends the
        // loop.
        for (int attempt = 0; attempt < tries && best > worst.first; ++attempt) {
            best = std::min(best, coldLoadMilliseconds(scene));
        }
        worst = std::max(worst, {best, scene});
    }
    report.add("worst_scene_load_ms", worst.first);
    report.add("worst_scene", worst.second);
}

}  // namespace

Report runBench() {
    Report report;
    addSlowestFight(report);
    addCrowdCost(report);
    addSlowestLoad(report);
    return report;
}

}  // namespace playtest
