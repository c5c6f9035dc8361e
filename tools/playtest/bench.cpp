#include "playtest/bench.h"

#include <array>
#include <chrono>

#include "game/fighters/fighter.h"
#include "game/tags.h"
#include "platform/graphics/offscreen.h"
#include "playtest/bot/bot.h"
#include "playtest/game_run.h"

namespace playtest {
namespace {

using namespace engine;

template <class Work>
double secondsFor(const Work& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

/// A real street with this many enemies, too tough to fall while it is measured.
std::string crowdScene(int enemies, float spacing) {
    constexpr std::array kinds{"punk", "hoodlum", "derby", "bruiser", "stumbler", "gym_rat"};
    std::string scene = "extends: stage/base\nchildren:\n  - {extends: places/02_row}\n";
    for (int index = 0; index < enemies; ++index) {
        scene += join("  - {extends: enemies/", kinds[static_cast<std::size_t>(index) % kinds.size()], ", at: [",
                      8 + spacing * static_cast<float>(index), ", ", -2 - index % 3,
                      "], aiHealthManager: {InitialHealth: 100000}}\n");
    }
    return scene;
}

/// The seconds that one second of a two-player fight costs: the best of several tries, as noise only adds.
double fightCost(int enemies, float spacing) {
    constexpr int frames = 1200;
    double best = infinity;
    for (int attempt = 0; attempt < 5; ++attempt) {
        GameRun run({.players = 2, .difficulty = 1});
        run.startAtText(crowdScene(enemies, spacing));
        Bot bot(run.world(), 2, 1);
        const double began = run.world().clock().time();
        double cost = 0;
        for (int frame = 0; frame < frames; ++frame) {
            bot.act();
            cost += secondsFor([&] { run.step(); });
        }
        best = std::min(best, cost / (run.world().clock().time() - began));
    }
    return best;
}

/// Each scene is entered from the menu of a new game, so none of its files or pictures has been loaded before.
double sceneLoadSeconds(int scene) {
    GameRun run({});
    run.openMenu();
    platform::Offscreen screen(run.world().assets());
    screen.render(run.world());
    return secondsFor([&] {
        run.launch(std::to_string(scene));
        run.step();
        screen.render(run.world());
    });
}

}  // namespace

Report runBench() {
    Report report;
    report.add("realtime_factor", 1 / fightCost(12, 0.8F));
    report.add("crowd_cost_ratio", fightCost(100, 0.6F) / fightCost(10, 6));

    std::pair<double, int> worst;
    platform::DiskFiles files(platform::assetFolder());
    Log log;
    const Assets assets(files, log);
    for (const auto& [scene, file] : assets.catalog().scenes) {
        worst = std::max(worst, {std::min(sceneLoadSeconds(scene), sceneLoadSeconds(scene)), scene});
    }
    report.add("worst_scene_load_ms", worst.first * 1000);
    report.add("worst_scene", worst.second);
    return report;
}

}  // namespace playtest
