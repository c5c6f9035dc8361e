/*
 * Decides what a blow does to William: cost him health, throw him down, or only make him flinch.
 * The blows that get through all start in acceptHit(), which lets his state manager begin a due
 * summon before it takes control of him. Hit() gives control back.
 */
#include "game/bosses/william_eddy/william/william_health.h"

#include "game/bosses/william_eddy/william/william_brain.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

namespace {

constexpr KnockDownPlan fall{.getUpTime = 0.2F, .freesEarly = false, .healthFloor = 20};

}  // namespace

void WiliamaiHealthManager::listFields(Fields& fields) {
    LieutenantHealth::listFields(fields);
    fields("isOaf", isOaf);
}

void WiliamaiHealthManager::BasicAttackDamage() {
    if (!isOpen()) return;
    log("Has reached basic attack");
    acceptHit();
    if (const auto state = sibling<WilliamAIStateManager>()) state->CanMovefromPoint = true;
    loseHealth();
}

// With `TakeKBDamage` set, the blow counts as a plain hit and does not throw him down.
void WiliamaiHealthManager::KnockBackAttack() {
    if (TakeKBDamage) {
        BasicAttackDamage();
    } else if (!Invulnarable) {
        acceptHit();
        clearHurtPoses();
        clearSlashes();
        goDown(KnockBack());
    }
    if (isOaf) clearPose(pose::Armed);
}

void WiliamaiHealthManager::acceptHit() {
    // This sees the health from before the blow, as BasicAttackDamage() calls loseHealth() later.
    // A blow from 210 to 190 therefore calls nobody here; the next accepted one does.
    if (const auto state = sibling<WilliamAIStateManager>()) state->summonIfDue();
    clearPoses({pose::Idle, pose::Walking, pose::Idle5});
    markHit();
    takeControl();
    checkDeathSoon();
}

Routine WiliamaiHealthManager::Hit() {
    // In mid-swing he skips the flinch, so control returns without a wait.
    if (!hasPose(pose::Slash1) && !hasPose(pose::Slash3)) co_await flinch(0.3F);
    brain().setEnabled(true);
    Invulnarable = false;
    returnControl();
}

Routine WiliamaiHealthManager::KnockBack() {
    // His brain soon clears "KnockBack", so another pose keeps the figure on the floor for as long as he lies there.
    start(holdPose(pose::Downed, fall.downTime));
    return knockDown(fall);
}

void WiliamaiHealthManager::block() {
    log("Blocked");
    checkDeathSoon();
    start(Hit());
}

void WiliamaiHealthManager::dropPoses() const {
    clearSlashes();
    clearPoses({pose::Idle, pose::Walking, pose::Idle5});
}

Routine WiliamaiHealthManager::Destroy() {
    co_await collapse();
    object().remove();
}

}  // namespace game
