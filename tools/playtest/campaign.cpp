#include "playtest/campaign.h"

#include <map>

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

}  // namespace

bool playScene(GameRun& run, Bot& bot, Tally& tally, engine::Name button) {
    const double deadline = tally.gameSeconds + longestScene;
    do {
        if (tally.hasStalled() || tally.gameSeconds > deadline) return false;
        if (!button.empty()) bot.click(button);
        bot.act();
        run.step();
        tally.look(run.world());
    } while (!run.world().sceneIsFresh());
    return true;
}

Report runCampaign(const GameOptions& options, int rounds) {
    GameRun run(options);
    engine::World& world = run.world();
    run.openMenu();
    Bot bot(world, options.players, options.seed);
    Tally tally;
    Report report;
    const engine::Name newGame = options.players == 1 ? engine::Name("One Player") : "Two Players";
    std::vector<int> visited{mainMenu};
    std::map<int, SceneCost> costs;
    std::vector<long> heap;
    std::vector<long> resident;

    while (rounds > 0 && report.ok()) {
        const int scene = world.sceneIndex();
        const Tally before = tally;
        if (!playScene(run, bot, tally, scene == mainMenu ? newGame : engine::Name())) {
            report.fail(join("stalled in scene ", scene, ", waiting for ", bot.waitingFor()));
            break;
        }
        costs[scene].gameSeconds += tally.gameSeconds - before.gameSeconds;
        costs[scene].damageTaken += tally.damageTaken - before.damageTaken;
        costs[scene].retries += tally.retries - before.retries;
        visited.push_back(world.sceneIndex());
        if (costs[scene].retries > mostRetries) report.fail(join("beaten again and again in scene ", scene));
        if (world.sceneIndex() != mainMenu) continue;
        --rounds;
        heap.push_back(heapKibibytes());
        resident.push_back(residentKibibytes());
    }

    for (const auto& [scene, file] : world.assets().catalog().scenes) {
        if (report.ok() && !costs.contains(scene)) report.fail(join("the campaign never came to scene ", scene));
    }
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
