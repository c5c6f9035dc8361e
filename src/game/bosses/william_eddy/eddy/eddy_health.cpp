/*
 * Decides which blows Eddy accepts and what each does to him. A blow first asks finishIfSpent(),
 * then whether he is open, and passes through acceptHit(), which clears his poses and halts
 * movement and attack before any damage is taken. The base then starts the reaction, and Hit()
 * returns control after the flinch.
 */
#include "game/bosses/william_eddy/eddy/eddy_health.h"

#include "game/bosses/william_eddy/eddy/eddy_moves.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/shots/projectile.h"

namespace game {

using namespace engine;

void BossEddyHealthManager::listFields(Fields& fields) {
    LieutenantHealth::listFields(fields);
    fields("SmallEddy1", SmallEddy1)("SmallEddy2", SmallEddy2)("SmallEddy3", SmallEddy3);
}

void BossEddyHealthManager::BasicAttackDamage() {
    // A refused blow still flashes.
    if (finishIfSpent() || !isOpen()) {
        start(damColor());
        return;
    }
    log("Has reached basic attack");
    acceptHit();
    loseHealth();
}

// With TakeKBDamage set, the blow counts as a basic hit, and his poses are cleared even if that
// hit is then refused.
void BossEddyHealthManager::KnockBackAttack() {
    if (TakeKBDamage) {
        clearHurtPoses();
        dropPoses();
        return BasicAttackDamage();
    }
    if (finishIfSpent() || Invulnarable) return;
    acceptHit();
    goDown(knockDown({}));
}

// If a hit of 10 takes his last 10 health he stays up at 0; the next blow, even a blocked one,
// ends here.
bool BossEddyHealthManager::finishIfSpent() {
    if (CurrentHealth > 0) return false;
    checkDeathSoon();
    return true;
}

void BossEddyHealthManager::acceptHit() {
    clearHurtPoses();
    dropPoses();
    markHit();
    movement().setEnabled(false);
    attacks().attack = false;
}

void BossEddyHealthManager::dropPoses() const {
    clearFallPoses();
    clearPoses(eddy::moves);
    clearPose(pose::Walking);
}

Routine BossEddyHealthManager::Hit() {
    co_await flinch(0.3F);
    returnControl();
}

Routine BossEddyHealthManager::Destroy() {
    co_await seconds(1);
    co_await collapse();
    // Created before the removal, since his own object is passed along for each.
    for (const Template small : {SmallEddy1, SmallEddy2, SmallEddy3}) createAt(small, object());
    object().remove();
}

}  // namespace game
