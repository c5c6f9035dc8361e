#include "game/frontend/menu/ui_reset.h"

#include "engine/core/host.h"
#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "game/flow/state/state_manager.h"
#include "game/frontend/music/music_controller.h"
#include "game/names.h"

namespace game {

void UiReset::onStart() {
    world().host().setTargetFrameRate(65);
    world().host().setResolution(1280, 720, true);
    gm = GameManager::find(world());
    holdMenuMode();
    if (const engine::Ref<musicController> mus = musicController::find(world())) {
        mus->isMenu = true;
        mus->PlayMusic();
    }
    if (const engine::Ref<StateManager> sm = StateManager::find(world())) sm->isdeadmenu = false;
}

// Buttons act after this in every frame, so the mode that one of them sets is the mode that its stage sees.
void UiReset::onFrame() {
    holdMenuMode();
    if (!black) black = findByName(named::Black);
    black.show();
}

void UiReset::holdMenuMode() const {
    gameover.hide();
    if (!gm) return;
    gm->isMenu = true;
    gm->isSinglePlayer = false;
    gm->isMultiplayer = false;
}

void UiReset::DeleteSaves() {
    world().preferences().deleteAll();
    world().preferences().save();
}

}  // namespace game
