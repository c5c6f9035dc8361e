/*
 * Keeps the fighters' live values and the stored record in step, with canplace deciding the
 * direction. While it is clear, onFrame copies the record into the live fields; once a player
 * object exists, a one-second timer sets it, and the step methods then write the live values back.
 * The physics step separately notes the scene reached. Most of this needs both the record and the
 * GameManager, whose mode flags choose which fields are used.
 */
#include "game/flow/state/state_manager.h"

#include "engine/core/world.h"
#include "engine/storage/preferences.h"
#include "game/flow/state/game_over_screen.h"
#include "game/tags.h"

namespace game {

namespace {

constexpr int mostLives = 5;

/// A record without lives would end the game before it began.
void giveLivesIfNone(int& lives, int& health) {
    // Lives alone decide: 0 lives become 3 with 150 health, whatever health was stored, while 1
    // life with 0 health is left as it is.
    if (lives != 0) return;
    lives = startingLives;
    health = 150;
}

}  // namespace

engine::Ref<StateManager> StateManager::find(const engine::World& world) {
    return world.findByTag(tag::State).component<StateManager>();
}

void StateManager::listFields(engine::Fields& fields) {
    fields("p1currentLives", p1currentLives)("p2currentLives", p2currentLives);
    fields("p1currentHealth", p1currentHealth)("p2currentHealth", p2currentHealth);
    fields("IsP1Dead", IsP1Dead)("IsP2Dead", IsP2Dead)("canplace", canplace)("gameover", gameover);
}

void StateManager::onCreated() {
    takeUpRecord();
    if (!gm) log("Game Manager Is Null");
    Kept::onCreated();
}

void StateManager::onStart() {
    // The record must rule first, even if the listed field was filled in as true.
    canplace = false;
    takeUpRecord();
}

void StateManager::onFrame() {
    if (!SaveManager) return;
    // This runs in every frame until canplace is set, so changes made to the live values before
    // then are overwritten.
    if (!canplace) copyFromRecord();
    // The limit comes before the write-back below: a live value of 7 reaches the record as 5.
    p1currentLives = std::min(p1currentLives, mostLives);
    if (!gm) {
        // Without a manager the mode is unknown, so nothing is written back; the next frame copies
        // from the record before any step runs.
        canplace = false;
        gm = GameManager::find(world());
        return;
    }
    // In menu mode UiReset holds both flags clear, and neither step runs.
    if (gm->isMultiplayer) stepTwoPlayers();
    if (gm->isSinglePlayer) stepOnePlayer();
}

void StateManager::onPhysicsStep() {
    if (!gm || !SaveManager) return;
    // The number goes to the record and to the preferences; TitleMenu reads the latter to decide
    // whether a game can be continued.
    const auto noteStage = [this](int& stage, const char* key) {
        stage = world().sceneIndex();
        world().preferences().setInt(key, stage);
    };
    if (gm->isMultiplayer) noteStage(SaveManager->p2StageNo, twoPlayerStageKey);
    if (gm->isSinglePlayer) noteStage(SaveManager->p1StageNo, onePlayerStageKey);
}

void StateManager::takeUpRecord() {
    SaveManager = game::SaveManager::load(world());
    gm = GameManager::find(world());
    if (!gm || !SaveManager) return;
    game::SaveManager& record = *SaveManager;
    // Lives are refilled in the record itself, and only for the active mode, before the copy
    // below; otherwise zero lives would reach the live fields.
    if (gm->isSinglePlayer) giveLivesIfNone(record.p1currentLivesSave, record.p1currentHealthSave);
    if (gm->isMultiplayer) {
        giveLivesIfNone(record.p1MulticurrentLivesSave, record.p1MulticurrentHealthSave);
        giveLivesIfNone(record.p2currentLivesSave, record.p2currentHealthSave);
    }
    copyFromRecord();
}

void StateManager::copyFromRecord() {
    const game::SaveManager& record = *SaveManager;
    // With no manager, both players are filled, player one from the one-player fields. If both
    // mode flags are set, the one-player game wins and player two is untouched; if neither is set,
    // nothing changes.
    if (!gm || gm->isSinglePlayer) {
        p1currentLives = record.p1currentLivesSave;
        p1currentHealth = record.p1currentHealthSave;
    } else if (gm->isMultiplayer) {
        p1currentLives = record.p1MulticurrentLivesSave;
        p1currentHealth = record.p1MulticurrentHealthSave;
    }
    if (!gm || (gm->isMultiplayer && !gm->isSinglePlayer)) {
        p2currentLives = record.p2currentLivesSave;
        p2currentHealth = record.p2currentHealthSave;
    }
}

void StateManager::stepOnePlayer() {
    // With no fighter in the scene the record takes over again, so leftover live values are not
    // written into it.
    if (!Player1) {
        canplace = false;
        return;
    }
    startCanplaceTimer();
    if (!canplace) return;
    SaveManager->p1currentHealthSave = p1currentHealth;
    SaveManager->p1currentLivesSave = p1currentLives;
}

void StateManager::stepTwoPlayers() {
    p2currentLives = std::min(p2currentLives, mostLives);
    if (IsP1Dead && IsP2Dead) endTwoPlayerGame();
    // One remaining fighter is enough to keep the write-back going; only when both are gone does
    // the record take over.
    if (!Player1 && !Player2) {
        canplace = false;
        return;
    }
    startCanplaceTimer();
    if (p1currentLives == 0 && p2currentLives == 0) endTwoPlayerGame();
    if (!canplace) return;
    SaveManager->p1MulticurrentHealthSave = p1currentHealth;
    SaveManager->p1MulticurrentLivesSave = p1currentLives;
    SaveManager->p2currentHealthSave = p2currentHealth;
    SaveManager->p2currentLivesSave = p2currentLives;
}

void StateManager::endTwoPlayerGame() {
    SaveManager->P2HasDied = false;
    Hud = findByTag(tag::Hud);
    if (const auto screen = gameover.component<GameOverScreen>()) screen->gameover();
    isdeadmenu = true;
    // Clearing both flags keeps the check in stepTwoPlayers from firing again for the same pair of
    // deaths.
    IsP1Dead = false;
    IsP2Dead = false;
}

void StateManager::startCanplaceTimer() {
    // The step methods call this in every frame with a fighter present, so the limit decides when
    // another timer may start.
    if (timerLimit_.allows(world().clock())) start(canplaceTimer());
}

engine::Routine StateManager::canplaceTimer() {
    co_await engine::seconds(1);
    canplace = true;
}

}  // namespace game
