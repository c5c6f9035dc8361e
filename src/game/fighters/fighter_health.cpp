// The lives of `FighterHealth`: start, death, respawn and game over. fighter_reactions.cpp has the damage calls.

#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "game/fighters/fighter.h"
#include "game/poses.h"

namespace game {

using engine::seconds;

void FighterHealth::listFields(engine::Fields& fields) {
    fields("AttackDamage", AttackDamage)("KnockBackAttackDamage", KnockBackAttackDamage);
    fields("comboAttackDamage", comboAttackDamage)("CurrentHealth", CurrentHealth)("Invulnarable", Invulnarable);
    fields("damNumber", damNumber)("Downtime", Downtime)("IdleTime", IdleTime)("CanRespawn", CanRespawn);
    fields("MyAnim", myAnim);
}

void FighterHealth::listNeeds(engine::Needs& needs) {
    FighterPart::listNeeds(needs);
    // `drawHurtPose` picks a random entry from this list for hits, knock-downs and deaths, so it
    // has to hold at least one.
    needs.that(!damNumber.empty(), "a hurt pose in damNumber");
}

void FighterHealth::onCreated() {
    FighterPart::onCreated();
    sprite = object().componentInChildren<engine::Sprite>();
}

void FighterHealth::onStart() {
    findGameState();
    if (SaveManager) takeStartingValues();
    CanRespawn = HasEnteredKnockBack = false;
    log(CurrentHealth);
    myAnim.raise(pose::Alive);
}

void FighterHealth::Death() {
    if (!isWhole()) return;
    Invulnarable = true;
    combat->_canAttack = combat->attack = false;
    dropCombo();
    movement.switchOff();
    myAnim.clear({pose::Running, pose::Walking, pose::Block, drawHurtPose(), pose::Alive});
}

/// A fighter who left a stage while waiting to respawn has paid for that death already.
void FighterHealth::startWithHealth(int stored) { CurrentHealth = stored > 0 ? stored : fullHealth; }

/// Answers whether everything is there that it takes to spend a life.
bool FighterHealth::findGameState() {
    // Only references that are still empty are looked up, so the frame steps can call this every
    // time, and an object that turns up late is found then.
    if (!SaveManager) SaveManager = game::SaveManager::load(world());
    if (!SM) SM = StateManager::find(world());
    if (!gm) gm = GameManager::find(world());
    return SM && gm && isWhole();
}

// Difficulties 0 and 1 give 5 for a blow and 10 for a knock-down, 2 gives 10 and 15; outside 0 to
// 2 the amounts stay as they are. `comboAttackDamage` does not follow the difficulty.
void FighterHealth::applyDifficulty() {
    if (!SaveManager || SaveManager->Difficulty < 0 || SaveManager->Difficulty > 2) return;
    const bool harsh = SaveManager->Difficulty == 2;
    AttackDamage = harsh ? 10 : 5;
    KnockBackAttackDamage = harsh ? 15 : 10;
}

// Damage is subtracted without a floor, and `spendLifeIfBeaten` tests for exactly 0: a blow of 15
// at 5 health leaves -10, which has to become 0 here before a life is spent.
void FighterHealth::clampHealth() { CurrentHealth = std::clamp(CurrentHealth, 0, fullHealth); }

void FighterHealth::stepTwoPlayers() {
    // A reference into `StateManager`, so that setting it below writes the shared flag itself.
    // While it is up, health stays full and no life is spent here.
    bool& isDead = (*SM).*traits_.isDead;
    if (isDead) CurrentHealth = fullHealth;
    (*SM).*traits_.liveHealth = CurrentHealth;
    if (isDead) return;
    if ((*SM).*traits_.lives != 0) return spendLifeIfBeaten();
    isDead = true;
    // The game-over screen clears the flag in every frame while both fighters are out of lives.
    if (killLimit_.allows(world().clock())) start(KillPlayer());
}

void FighterHealth::spendLifeIfBeaten() {
    // Health stays at 0 for the three seconds before `respawn` refills it; `CanRespawn` keeps the
    // following frames from taking another life for the same defeat.
    if (CurrentHealth != 0 || CanRespawn) return;
    loseControl();
    CanRespawn = true;
    Death();
    log("Has reached  death death point");
    --((*SM).*traits_.lives);
}

void FighterHealth::stepRespawn() {
    if (!CanRespawn || !isWhole()) return;
    // Raised again in each frame until `respawn` ends, because other routines, such as `Hit`, may
    // lower it in the meantime.
    Invulnarable = true;
    if (HasenteredRespawn) return;
    HasenteredRespawn = true;
    start(respawn());
}

engine::Routine FighterHealth::respawn() {
    Invulnarable = true;
    movement.switchOff();
    combat->_canAttack = false;
    co_await seconds(3);
    CurrentHealth = fullHealth;
    combat->currentStamina = 50;
    myAnim.raise(pose::Respawn);
    co_await seconds(traits_.respawnPoseTime);
    myAnim.clear(pose::Respawn);
    myAnim.raise(pose::Alive);
    co_await seconds(traits_.respawnSettleTime);
    // Fighter 1 gets control back after 3 + 0.967 + 0.1 = 4.067 seconds, fighter 2 after 3 + 0.65
    // + 0.05 = 3.7.
    regainControl();
    combat->_canAttack = true;
    co_await seconds(0.2F);
    // Lowered together and last: the fighter can already act for 0.2 seconds before ordinary blows
    // count again, and with `CanRespawn` still up `stepRespawn` would raise `Invulnarable` anew.
    HasenteredRespawn = CanRespawn = Invulnarable = false;
}

/// Takes a fighter without lives out of a two-player game, leaving it one for the next stage.
engine::Routine FighterHealth::KillPlayer() {
    co_await seconds(1);
    Death();
    co_await seconds(2);
    if (SM) {
        (*SM).*traits_.liveHealth = fullHealth;
        (*SM).*traits_.lives = 1;
    }
    object().remove();
}

HealthManager::HealthManager()
    : FighterHealth({.liveHealth = &StateManager::p1currentHealth,
                     .lives = &StateManager::p1currentLives,
                     .isDead = &StateManager::IsP1Dead,
                     .losesComboAndBlock = true,
                     .respawnPoseTime = 0.967F,
                     .respawnSettleTime = 0.1F}) {}

void HealthManager::takeStartingValues() {
    if (!gm) return;
    if (gm->isSinglePlayer) {
        startWithHealth(SaveManager->p1currentHealthSave);
        applyDifficulty();
    }
    if (gm->isMultiplayer) {
        startWithHealth(SaveManager->p1MulticurrentHealthSave);
        AttackDamage = KnockBackAttackDamage = 15;
        comboAttackDamage = 30;
    }
}

// `clampHealth` comes before the steps that look for a health of 0, and `stepRespawn` comes last
// so that a life spent in this frame starts its respawn at once.
void HealthManager::onFrame() {
    const bool inGame = findGameState();
    if (SM) SM->p1currentHealth = CurrentHealth;
    applyDifficulty();
    watchInvulnerability();
    clampHealth();
    if (inGame && gm->isMultiplayer) stepTwoPlayers();
    if (inGame && gm->isSinglePlayer) stepOnePlayer();
    stepRespawn();
}

/// Quirk: every rise of the flag is undone ten seconds later, even in the middle of a later jump or fall.
void HealthManager::watchInvulnerability() {
    if (Invulnarable && CanInv) start(Inv());
    // Remembers whether the flag was down, so that its rise starts a timer and the frames in which
    // it stays up do not.
    CanInv = !Invulnarable;
}

void HealthManager::stepOnePlayer() {
    if (SM->p1currentLives != 0) return spendLifeIfBeaten();
    Death();
    // With no lives left `Death` runs in every frame, but `exchange` answers false only the first
    // time, so the game over is begun once.
    if (!std::exchange(gameOverBegun_, true)) start(Destroy());
}

engine::Routine HealthManager::Inv() {
    co_await seconds(10);
    Invulnarable = false;
    CanInv = true;
}

engine::Routine HealthManager::Destroy() {
    co_await seconds(2.3F);
    if (SM) SM->IsP1Dead = true;
    if (SaveManager) SaveManager->P1HasDied = true;
    if (const auto screen = GameOverScreen::find(world())) screen->gameover();
}

p2HealthManager::p2HealthManager()
    : FighterHealth({.liveHealth = &StateManager::p2currentHealth,
                     .lives = &StateManager::p2currentLives,
                     .isDead = &StateManager::IsP2Dead,
                     .losesComboAndBlock = false,
                     .respawnPoseTime = 0.65F,
                     .respawnSettleTime = 0.05F}) {}

void p2HealthManager::takeStartingValues() {
    AttackDamage = KnockBackAttackDamage = 15;
    comboAttackDamage = 20;
    startWithHealth(SaveManager->p2currentHealthSave);
}

void p2HealthManager::onFrame() {
    clampHealth();
    // The clamp and the respawn step run in any game, but `stepTwoPlayers` and the difficulty
    // apply to fighter 2 only in a two-player one.
    if (findGameState() && gm->isMultiplayer) {
        applyDifficulty();
        stepTwoPlayers();
    }
    stepRespawn();
}

}  // namespace game
