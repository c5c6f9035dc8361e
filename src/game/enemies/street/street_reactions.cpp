// A street enemy's flinch, fall, stumble and removal.
#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_brain.h"
#include "game/enemies/street/street_health.h"

namespace game {

using namespace engine;

Routine aiHealthManager::Hit() {
    if (kindOf(*this).isKim) {
        co_await flinchOrReel(damTime);
        canhit = true;
    } else {
        co_await flinch(damTime);
    }
    Invulnarable = false;
    co_await seconds(0.1F);
    brain().setEnabled(true);
    returnControl();
}

Routine aiHealthManager::KnockBack() {
    brain().setEnabled(false);
    return knockDown({.downTime = KnockbackTime,
                      .getUpTime = GetupTime,
                      .settleTime = 0.01F,
                      .opensEarly = false,
                      .switchesBrainOn = true});
}

Routine aiHealthManager::KnockBack2() {
    loseFooting();
    brain().setEnabled(false);
    setPose(pose::Stumble);
    co_await seconds(GetupTime);
    clearPose(pose::Stumble);
    co_await seconds(0.2F);

    brain().setEnabled(true);
    movement().canMove = true;
    Invulnarable = false;
    co_await seconds(0.1F);
    regainFooting();
    Invulnarable = false;
}

Routine aiHealthManager::WaitforBlock() {
    co_await seconds(0.8F);
    brain().recoverFromBlock();
}

Routine aiHealthManager::Destroy() {
    co_await lieAndFade();
    resetForReuse();
    MustDestroy ? object().remove() : object().hide();
    if (CanDrop) Drop();
}

void aiHealthManager::resetForReuse() {
    CurrentHealth = MaxHealth;
    Invulnarable = false;
    isdead = false;
    setPose(pose::Alive);
    tint(white);
    // No spawner undoes these marks of its last fight: it would come back lying down and never attack.
    attacks().playerInvurlnable = false;
    clearPose(pose::KnockBack);
    brain().shouldAttack = true;
}

Routine aiHealthManager::popupspawn() {
    const Name word = drawPose(popUpNumber);
    setHitWord(word, true);
    // The enemy is gone before this wait is over, and must not come back with the word still up.
    const Finally hideWord([this, word] { setHitWord(word, false); });
    co_await seconds(3);
}

}  // namespace game
