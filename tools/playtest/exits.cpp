/*
 * Tells how a scene was left from the component that asked the world for the load. judgeLoad
 * compares that component's type with the launcher and the known exits, askedBy gives its name for
 * messages, and successor looks up the following scene in the catalog. Nothing is kept between
 * calls.
 */
#include "playtest/exits.h"

#include <typeinfo>

#include "engine/core/registry.h"
#include "engine/data/assets.h"
#include "game/flow/stage/gate.h"
#include "game/flow/state/game_launcher.h"
#include "game/frontend/quiz/button_smash.h"
#include "game/frontend/quiz/dialogue_quiz.h"
#include "game/frontend/video/video_scene.h"

namespace playtest {
namespace {

constexpr int mainMenu = 0;

/// The components that end a scene the way its player means to. A video scene also carries a gate, whose fade may
/// end before its loader does.
bool isOwnExit(const std::type_info& kind) {
    static const std::array<const std::type_info*, 5> exits{&typeid(game::Gate), &typeid(game::load),
                                                            &typeid(game::TimelinePOPO), &typeid(game::TimelineShawk),
                                                            &typeid(game::ButtonSmash)};
    // Compares the type_info objects, not their addresses, since C++ does not promise one address
    // per type.
    return std::ranges::any_of(exits, [&](const std::type_info* exit) { return *exit == kind; });
}

}  // namespace

Departure judgeLoad(const engine::World& world, int sceneLeft, bool gameWasOver) {
    const engine::ComponentType* asker = world.sceneAskedBy();
    if (!asker) return Departure::Stray;
    if (*asker->identity == typeid(game::GameLauncher)) {
        // The launcher asks for restarts as well as new games, so the game-over state is judged
        // first.
        if (gameWasOver) return Departure::Retry;
        return sceneLeft == mainMenu ? Departure::Exit : Departure::Stray;
    }
    return isOwnExit(*asker->identity) ? Departure::Exit : Departure::Stray;
}

std::string askedBy(const engine::World& world) {
    const engine::ComponentType* asker = world.sceneAskedBy();
    return asker ? std::string(asker->name.text()) : "no component";
}

int successor(const engine::World& world, int scene) {
    const auto& scenes = world.assets().catalog().scenes;
    // Indexes may have gaps: with scenes 0, 1 and 3, the successor of 1 is 3, and that of 3 is 0.
    const auto next = scenes.upper_bound(scene);
    return next == scenes.end() ? mainMenu : next->first;
}

}  // namespace playtest
