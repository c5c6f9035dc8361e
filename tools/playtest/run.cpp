#include "playtest/run.h"

#include "engine/data/inspect.h"
#include "playtest/shots.h"
#include "playtest/watch.h"

namespace playtest {

Report runScene(const RunOptions& options) {
    GameRun run(options.game);
    engine::World& world = run.world();
    run.startAt(options.scene);
    const int sceneLoads = world.sceneLoads();
    const double began = world.clock().time();
    std::vector<Watch> watches(options.watches.begin(), options.watches.end());
    Shots shots(options.shots);

    const long frames = std::lround(options.seconds / GameRun::frameTime);
    for (long frame = 1; frame <= frames && world.sceneLoads() == sceneLoads; ++frame) {
        const float seconds = static_cast<float>(frame) * GameRun::frameTime;
        run.step();
        for (Watch& watch : watches) watch.look(world, seconds);
        shots.takeDue(world, seconds);
    }

    Report report;
    for (const std::string& shot : shots.missed()) report.fail("the shot " + shot + " was not taken");
    if (!run.warnings().empty()) report.fail("the game gave warnings");
    report.add("scene", world.sceneIndex());
    report.add("game_seconds", world.clock().time() - began);
    report.add("state_hash", std::to_string(engine::stateHash(world)));
    return report;
}

}  // namespace playtest
