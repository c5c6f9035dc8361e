#pragma once

#include "engine/input/input.h"
#include "engine/input/layout.h"
#include "game/components.h"
#include "game/fighters/fighter.h"
#include "game/flow/state/game_launcher.h"
#include "game/tags.h"
#include "support/tiny_world.h"

namespace testing_support {

/// The game's components and one more, which data calls "StandIn".
template <class Extra>
const engine::Registry& componentsWith() {
    static const engine::Registry all = [] {
        engine::Registry registry;
        game::registerAll(registry);
        registry.add<Extra>("StandIn");
        return registry;
    }();
    return all;
}

/// A tiny world with the shipped kept objects and fighters, a bare menu, and stages that hold only what every stage
/// needs plus what the test adds.
class TinyGame : public TinyWorld {
public:
    static constexpr int stage = 2;

    explicit TinyGame(const engine::Registry& registry = game::components()) : TinyWorld(registry) {
        writeScene(0, "kept/all", "[{name: Launcher, GameLauncher: {gocanvas: Game Over/Screen, black: Black}}]");
    }

    /// Takes the place of the shipped scene of that index. Call it before the world is first used.
    void writeScene(int index, const std::string& base, const std::string& objects) {
        const std::string prefix = engine::join("scenes/", index < 10 ? "0" : "", index, "_");
        std::string file = prefix + "test.yaml";
        for (const std::string& shipped : assetFiles.list("scenes")) {
            if (shipped.starts_with(prefix)) file = shipped;
        }
        write(file, "extends: " + base + "\nchildren: " + objects);
    }
    void writeStage(int index, const std::string& objects = "[]") { writeScene(index, "stage/base", objects); }

    void openMenu() {
        world().loadScene(0);
        world().settle();
        step();
    }
    /// Starts a new game in a stage with these objects, and waits until the fighters can do everything.
    void begin(int players, const std::string& objects = "[]") {
        writeStage(stage, objects);
        openMenu();
        players == 2 ? launcher().Multiplayer(stage) : launcher().Singleplayer(stage);
        world().settle();
        run(1.25F);
    }

    game::GameLauncher& launcher() { return get<game::GameLauncher>("Launcher"); }
    game::StateManager& state() { return *game::StateManager::find(world()); }
    game::SaveManager& record() { return *game::SaveManager::load(world()); }
    game::GameOverScreen& gameOver() { return *game::GameOverScreen::find(world()); }
    float& timeScale() { return world().clock().timeScale; }

    // Players count from 0.
    engine::ObjectRef body(int player) {
        return world().findByTag(player == 0 ? game::tag::Player : game::tag::Player2);
    }
    game::Fighter fighter(int player = 0) { return game::Fighter::of(body(player)); }
    void hold(int player, engine::Action action, float value = 1) { setKey(player, action, value, true); }
    void letGo(int player, engine::Action action, float value = 1) { setKey(player, action, value, false); }
    /// Presses a key for one frame.
    void tap(int player, engine::Action action) {
        hold(player, action);
        step();
        letGo(player, action);
    }

private:
    void setKey(int player, engine::Action action, float value, bool down) {
        world().input().devices().setKey(engine::layout::keyFor(player, action, value), down);
    }
};

}  // namespace testing_support
