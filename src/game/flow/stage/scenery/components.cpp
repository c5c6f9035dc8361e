/*
 * Registers the scenery components under literal names, chaining the calls where one line takes
 * several; a new scenery type needs an entry here and its header above.
 */
#include "game/components.h"

#include "engine/core/registry.h"
#include "game/flow/stage/scenery/anchors.h"
#include "game/flow/stage/scenery/fades.h"
#include "game/flow/stage/scenery/motion.h"
#include "game/flow/stage/scenery/set_pieces.h"

namespace game {

void registerScenery(engine::Registry& registry) {
    registry.add<Float>("Float").add<Parallax>("Parallax").add<fadefg>("fadefg").add<stopfade>("stopfade");
    registry.add<animofset>("animofset").add<carguardcontrol>("carguardcontrol").add<looscript>("looscript");
    registry.add<DestroyMarker>("DestroyMarker").add<selfdestruct>("selfdestruct");
    registry.add<ScreenAnchor>("ScreenAnchor").add<StreetFence>("StreetFence");
}

}  // namespace game
