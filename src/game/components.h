#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Every component that the data may name, the engine's and the game's.
const engine::Registry& components();
/// The same, for a test that adds stand-ins of its own.
void registerAll(engine::Registry& registry);

// Each folder lists its own, in the order in which they step.
void registerState(engine::Registry& registry);
void registerFighters(engine::Registry& registry);
void registerEnemies(engine::Registry& registry);
void registerSpecials(engine::Registry& registry);
void registerWilliamAndEddy(engine::Registry& registry);
void registerKimAndDirk(engine::Registry& registry);
void registerZoemAndPelktello(engine::Registry& registry);
void registerFinalBoss(engine::Registry& registry);
void registerStage(engine::Registry& registry);
void registerScenery(engine::Registry& registry);
void registerFrontend(engine::Registry& registry);

}  // namespace game
