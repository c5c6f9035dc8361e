/*
 * Puts a stage's own camera values into the two rigs under the object tagged Managers: a fixed
 * size and damping for one player, a range of sizes for two. onStart finds the rigs and then
 * queues set by name.
 */
#include "game/flow/state/level_settings.h"

#include "engine/camera/camera_rig.h"
#include "engine/core/world.h"
#include "game/names.h"
#include "game/tags.h"

namespace game {

engine::Ref<LevelSettings> LevelSettings::find(const engine::World& world) {
    return world.findByName(named::LevelSettings).component<LevelSettings>();
}

void LevelSettings::listFields(engine::Fields& fields) {
    fields("camSize", camSize)("dampSize", dampSize)("minortho", minortho)("maxortho", maxortho);
}

void LevelSettings::listCalls(engine::Calls& calls) { calls("set", &LevelSettings::set); }

void LevelSettings::onStart() {
    const engine::ObjectRef managers = findByTag(tag::Managers);
    CamSingle = managers.child(named::SingleplayerCam);
    CamMulti = managers.child(named::MultiplayerCam);
    // set reads CamSingle and CamMulti, so they must be found before this call.
    callAfter("set", 0);
}

void LevelSettings::set() {
    // A rig that is missing is skipped, and the other is still set.
    if (const auto rig = CamMulti.component<engine::CameraRig>()) {
        rig->maxSize = maxortho;
        rig->minSize = minortho;
    }
    if (const auto rig = CamSingle.component<engine::CameraRig>()) {
        rig->size = camSize;
        rig->damping = dampSize;
    }
}

}  // namespace game
