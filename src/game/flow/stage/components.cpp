#include "game/components.h"

#include "engine/core/registry.h"
#include "game/flow/stage/clear_watchers.h"
#include "game/flow/stage/gate.h"
#include "game/flow/stage/stage_setup.h"

namespace game {

void registerStage(engine::Registry& registry) {
    registry.add<checkState>("checkState");
    registry.add<Gate>("Gate");
    registry.add<aaa>("aaa");
    registry.add<DeathLoader>("DeathLoader");
    registry.add<win>("win");
}

}  // namespace game
