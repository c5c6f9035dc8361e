/*
 * Plays whole rounds of the game and judges each change of scene. runCampaign gives each scene to
 * playScene, which repeats act, step and look until a fresh scene is there. What the tally gained
 * is then charged to the scene just left, and checkOrder compares where the game went with where
 * it should have gone. A failure ends the loop, but the figures gathered so far are still
 * reported.
 */
#include "playtest/campaign.h"

#include <map>

#include "game/flow/state/restart_table.h"
#include "playtest/stress/memory.h"

namespace playtest {
namespace {

using engine::join;

constexpr int mainMenu = 0;
/// A bot that needs more has met a wall.
constexpr int mostRetries = 40;
constexpr double longestScene = 1800;
/// After the first round: a later one may still meet a rare item or sound for the first time.
constexpr long mostGrowthKibibytes = 512;

/// What all visits to one scene have cost.
struct SceneCost {
    double gameSeconds = 0;
    int damageTaken = 0;
    int retries = 0;
};

std::vector<Report> listCosts(const std::map<int, SceneCost>& costs) {
    std::vector<Report> rows;
    for (const auto& [scene, cost] : costs) {
        Report& row = rows.emplace_back();
        row.add("scene", scene);
        row.add("game_seconds", cost.gameSeconds);
        row.add("damage_taken", cost.damageTaken);
        row.add("retries", cost.retries);
    }
    return rows;
}

/// Each scene goes on to the next through its own exit, or after a game over back to where the restart table says.
void checkOrder(const engine::World& world, const Tally& tally, Report& report) {
    // The world is already in the new scene, so only the tally still knows the old one.
    const int from = tally.lastSceneLeft();
    const int to = world.sceneIndex();
    switch (tally.lastDeparture()) {
        case Departure::Exit:
            if (to != successor(world, from)) report.fail(join("scene ", from, " went on to scene ", to));
            break;
        case Departure::Retry:
            if (to != game::restartScene(from))
                report.fail(join("a retry in scene ", from, " went back to scene ", to));
            break;
        case Departure::Stray:
            report.fail(
                join("scene ", from, " was left for scene ", to, " by ", askedBy(world), ", not by its own exit"));
            break;
    }
}

}  // namespace

bool playScene(GameRun& run, Bot& bot, Tally& tally, engine::Name button, const AfterFrame& afterFrame) {
    const double deadline = tally.gameSeconds + longestScene;
    // When one scene follows another, the world is still fresh from the last load as this begins,
    // so the test has to wait until a frame has been played.
    do {
        // The deadline catches a scene that keeps going without a stall but never ends.
        if (tally.hasStalled() || tally.gameSeconds > deadline) return false;
        if (!button.empty()) bot.click(button);
        bot.act();
        run.step();
        tally.look(run.world());
        if (afterFrame) afterFrame(run.world());
    } while (!run.world().sceneIsFresh());
    return true;
}

Report runCampaign(const GameOptions& options, int rounds, const AfterFrame& afterFrame) {
    GameRun run(options);
    engine::World& world = run.world();
    run.openMenu();
    Bot bot(world, options.players, options.seed);
    Tally tally(world);
    Report report;
    const engine::Name newGame = options.players == 1 ? engine::Name("One Player") : "Two Players";
    std::vector<int> visited{mainMenu};
    std::map<int, SceneCost> costs;
    std::vector<long> heap;
    std::vector<long> resident;

    while (rounds > 0 && report.ok()) {
        const int scene = world.sceneIndex();
        // A copy, because playScene goes on adding to the tally: with 100 seconds before and 160
        // after, this visit costs 60. Later visits add to the same entry.
        const Tally before = tally;
        if (!playScene(run, bot, tally, scene == mainMenu ? newGame : engine::Name(), afterFrame)) {
            report.fail(join("stalled in scene ", scene, ", waiting for ", bot.waitingFor()));
            break;
        }
        costs[scene].gameSeconds += tally.gameSeconds - before.gameSeconds;
        costs[scene].damageTaken += tally.damageTaken - before.damageTaken;
        costs[scene].retries += tally.retries - before.retries;
        visited.push_back(world.sceneIndex());
        // Retries add up over all rounds, so the 41st in a scene fails whichever round it falls
        // in.
        if (costs[scene].retries > mostRetries) report.fail(join("beaten again and again in scene ", scene));
        checkOrder(world, tally, report);
        // Only a return to the menu completes a round. The loop's condition is tested here too, so
        // a failure noted above ends the run in mid-round.
        if (world.sceneIndex() != mainMenu) continue;
        --rounds;
        heap.push_back(heapKibibytes());
        resident.push_back(residentKibibytes());
    }

    for (const auto& [scene, file] : world.assets().catalog().scenes) {
        // Asked only of a run that has gone well, since one cut short would miss scenes for that
        // reason alone.
        if (report.ok() && !costs.contains(scene)) report.fail(join("the campaign never came to scene ", scene));
    }
    // The first round's reading is the base, so this needs two rounds: from 10000 to 10512 passes,
    // to 10513 fails.
    if (heap.size() > 1 && heap.back() - heap.front() > mostGrowthKibibytes)
        report.fail("memory grows with each round");
    if (!run.warnings().empty()) report.fail("the game gave warnings");
    report.add("scenes", visited);
    report.add("game_seconds", tally.gameSeconds);
    report.add("retries", tally.retries);
    report.add("heap_kib", heap);
    report.add("resident_kib", resident);
    report.add("per_scene", listCosts(costs));
    return report;
}

}  // namespace playtest
