#pragma once

#include "engine/camera/camera_rig.h"
#include "engine/core/world.h"
#include "game/flow/state/game_manager.h"
#include "game/names.h"

namespace game {

/// The rig that films the running game; empty in the menu.
inline engine::Ref<engine::CameraRig> findModeRig(const engine::World& world) {
    const auto gm = GameManager::find(world);
    if (!gm || !(gm->isSinglePlayer || gm->isMultiplayer)) return {};
    return world.findByName(gm->isSinglePlayer ? named::SingleplayerCam : named::MultiplayerCam)
        .component<engine::CameraRig>();
}

}  // namespace game
