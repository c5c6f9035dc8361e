/*
 * Binds the parts of one enemy together and gives them a common way to switch the figure's
 * animation booleans. On creation each part looks up its siblings once and keeps plain pointers,
 * which the accessors then follow without a check. Pose changes all pass through setPose, so its
 * handling of empty names covers the group clears and holdPose too.
 */
#include "game/enemies/enemy_part.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

void EnemyPart::listNeeds(Needs& needs) {
    needs.sibling<EnemyBrain>("state manager").sibling<EnemyMovement>("movement").sibling<EnemyAttack>("attack");
    needs.sibling<EnemyHealth>("health manager").sibling<Animator>("Animator");
}

void EnemyPart::onCreated() {
    brain_ = sibling<EnemyBrain>().get();
    movement_ = sibling<EnemyMovement>().get();
    attacks_ = sibling<EnemyAttack>().get();
    health_ = sibling<EnemyHealth>().get();
    animator_ = sibling<Animator>().get();
    POPUP = child(named::POPUP);
    // The only way on to onAssembled is with all five pointers set, so an override may use the
    // accessors and the poses freely. Each of the four parts runs this for itself.
    if (brain_ && movement_ && attacks_ && health_ && animator_) return onAssembled();

    world().log().warn(
        join(object().name(), ": an enemy needs a brain, a movement, an attack, a health and an Animator"));
    // The accessors would follow a null pointer here, so the whole object goes, not just this
    // component.
    object().discard();
}

bool EnemyPart::hasPose(Name pose) const { return animator_->get(pose); }

void EnemyPart::setPose(Name pose, bool on) const {
    if (!pose.empty()) animator_->set(pose, on);
}

void EnemyPart::clearPoses(std::span<const Name> poses) const {
    for (const Name pose : poses) clearPose(pose);
}

void EnemyPart::clearHurtPoses() const { clearPoses({pose::TakeDamage1, pose::TakeDamage2, pose::TakeDamage3}); }

void EnemyPart::clearSlashes() const { clearPoses({pose::Slash1, pose::Slash2, pose::Slash3}); }

void EnemyPart::clearFallPoses() const { clearPoses({pose::KnockBack, pose::GetUp}); }

void EnemyPart::clearRestingPoses() const {
    clearPoses({pose::Idle, pose::Walking});
    clearHurtPoses();
}

// A caller that awaits this goes on once the pose is off again; one that only starts it carries on
// at once, with the pose still showing.
Routine EnemyPart::holdPose(Name pose, float length) const {
    setPose(pose);
    co_await seconds(length);
    clearPose(pose);
}

void EnemyPart::showStanding() const {
    clearPose(pose::Walking);
    setPose(pose::Idle);
}

void EnemyPart::showWalking() const {
    clearPose(pose::Idle);
    setPose(pose::Walking);
}

// Hit words live on the popup's own Animator, not on the figure's. A missing popup, a popup
// without an Animator and an empty word all leave everything unchanged.
void EnemyPart::setHitWord(Name word, bool on) const {
    if (const auto popAnim = POPUP.component<Animator>(); popAnim && !word.empty()) popAnim->set(word, on);
}

}  // namespace game
