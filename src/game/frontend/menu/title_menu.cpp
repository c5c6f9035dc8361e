/*
 * Offers the stored games on the title screen and starts new ones. On start it reads the stage
 * numbers that StateManager keeps in the preferences; a chosen chapter goes to the GameLauncher
 * beside it.
 */
#include "game/frontend/menu/title_menu.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "game/flow/state/game_launcher.h"
#include "game/frontend/music/music_controller.h"

namespace game {
namespace {

// These are the first scenes of the chapters and must stay in ascending order for the binary
// search below.
constexpr int chapterOpenings[] = {1, 7, 14, 20, 23, 28, 32};

// Counts the openings not above the scene: 7 and 13 both give chapter 2, and 40 gives 7.
auto chapterOf(int scene) { return std::ranges::upper_bound(chapterOpenings, scene) - std::begin(chapterOpenings); }

}  // namespace

void TitleMenu::listFields(engine::Fields& fields) {
    fields("onePlayerGame", onePlayerGame)("twoPlayerGame", twoPlayerGame)("twoPlayers", twoPlayers);
}

void TitleMenu::listCalls(engine::Calls& calls) {
    calls("setUpGame", &TitleMenu::setUpGame)("releaseMusic", &TitleMenu::releaseMusic);
}

void TitleMenu::listNeeds(engine::Needs& needs) { needs.sibling<GameLauncher>("GameLauncher"); }

void TitleMenu::onStart() {
    // The later one takes the focus, so a returning player gets back into the game with one press.
    offer(twoPlayerGame, twoPlayerStageKey);
    offer(onePlayerGame, onePlayerStageKey);
}

void TitleMenu::offer(const StoredGame& stored, const char* stageKey) const {
    const int scene = world().preferences().getInt(stageKey);
    // Zero counts as no stored game, and a number without a matching scene is not offered.
    const bool exists = scene > 0 && world().hasScene(scene);
    if (stored.caption && exists) stored.caption->text = engine::join("CHAPTER ", chapterOf(scene));
    if (!stored.button) return;
    stored.button->interactable = exists;
    if (exists) stored.button->select();
}

void TitleMenu::setUpGame(int scene) {
    const engine::Ref<GameLauncher> launcher = sibling<GameLauncher>();
    if (!launcher) return;
    // A missing toggle means one player.
    if (twoPlayers && twoPlayers->isOn()) {
        launcher->Multiplayer(scene);
    } else {
        launcher->Singleplayer(scene);
    }
}

void TitleMenu::releaseMusic() {
    // While isMenu is set, PlayMusic drops the track flags and plays the menu music.
    if (const engine::Ref<musicController> player = musicController::find(world())) player->isMenu = false;
}

}  // namespace game
