/*
 * Builds the registry of components, the engine's first and then each folder's, in the order of
 * the calls in `registerAll`.
 */
#include "game/components.h"

#include "engine/core/registry.h"

namespace game {

void registerAll(engine::Registry& registry) {
    engine::registerEngine(registry);
    registerState(registry);
    registerFighters(registry);
    registerEnemies(registry);
    registerSpecials(registry);
    registerWilliamAndEddy(registry);
    registerKimAndDirk(registry);
    registerZoemAndPelktello(registry);
    registerFinalBoss(registry);
    registerStage(registry);
    registerScenery(registry);
    registerFrontend(registry);
}

const engine::Registry& components() {
    // Filled on the first call and shared by later ones; being static, it outlives the reference
    // handed out.
    static const engine::Registry all = [] {
        engine::Registry registry;
        registerAll(registry);
        return registry;
    }();
    return all;
}

}  // namespace game
