// A whole attack as one timed routine, for brains that do not time their poses themselves.
#include "game/enemies/enemy_parts.h"

namespace game {

using namespace engine;

// Every branch ends in `finishSoon`, here or in the routine it awaits; otherwise
// `AnimationPlaying` would stay up after the attack.
Routine EnemyAttack::AttackPlayer(int /*dmg*/, int /*kbDMG*/, Poses atkAnim, Poses kbAnim, float timeToAtk,
                                  float timeEndAnim, bool canCombo) {
    AnimationPlaying = true;
    probeForRoutine();
    if (hasPlayer && !playerInvurlnable && attack && !brain().isHit) {
        // With `attacksBeforeKnockBack` at 3, counts 0 to 2 give a swing and 3 gives the
        // knock-down, which sets the count back to 0. During his own knock-back no swing starts.
        if (!knockDownIsDue() && !health().isBeingKB) {
            co_await swing(std::move(atkAnim), timeToAtk, timeEndAnim, canCombo);
            co_return;
        }
        // Quirk: the count never equals a fractional `attacksBeforeKnockBack`, and the attacks then dry up.
        if (static_cast<float>(attackCount) == attacksBeforeKnockBack) {
            co_await knockDownSwing(std::move(kbAnim), timeToAtk, timeEndAnim);
            co_return;
        }
    }
    finishSoon();
}

Routine EnemyAttack::swing(Poses poses, float windUp, float followThrough, bool canCombo, bool clearsOtherPoses) {
    ++attackCount;
    co_await seconds(0.2F);
    // Drawn once and kept, because the very pose that was set has to be cleared later and a second
    // draw might differ.
    const Name drawn = drawPose(poses);
    setPose(drawn);
    if (clearsOtherPoses) clearRestingPoses();
    brain().shouldAttack = false;
    movement().canMove = false;
    co_await seconds(windUp);

    // Read after the wind-up, so a later brain probe still counts; the routine's own probe does
    // not refresh it. A block also puts the knock-down off by restarting the count.
    if (blocking) {
        clearPose(drawn);
        setPose(pose::TakeDamage1);
        co_await seconds(0.4F);
        clearPose(pose::TakeDamage1);
        attackCount = 0;
    } else {
        // In a combo the pose is cleared as soon as the wind-up is over.
        if (!canCombo) co_await seconds(followThrough);
        clearPose(drawn);
    }
    health().Invulnarable = false;
    movement().canMove = true;
    brain().shouldAttack = true;
    finishSoon();
}

Routine EnemyAttack::knockDownSwing(Poses poses, float windUp, float followThrough) {
    log("I hit the player with a knockdown");
    clearRestingPoses();
    const Name drawn = drawPose(poses);
    setPose(drawn);
    movement().canMove = false;
    brain().shouldAttack = false;
    attackCount = 0;
    co_await seconds(windUp);
    co_await seconds(followThrough);

    clearPose(pose::KnockBack);
    // Walking returns before attacking does. With a wind-up of 0.5, a follow-through of 0.3 and a
    // `kbtime` of 2, he may move after 0.8 seconds and attack after 2.8.
    movement().canMove = true;
    finishSoon();
    co_await seconds(kbtime);

    clearPose(drawn);
    clearPose(pose::KnockBack);
    brain().shouldAttack = true;
    finishSoon();
}

}  // namespace game
