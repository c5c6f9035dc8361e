/*
 * A jump by fighter 1 inside the trigger opens the wall and starts the IsStillIn timer, whose
 * flags tell onFrame when to pull him down and when to start the respawn. Leaving the trigger
 * stops that timer, clears the fall and puts the wall back.
 */
#include "game/flow/stage/hazards/jump_gap.h"

#include "engine/animation/animator.h"
#include "game/fighters/fighter.h"
#include "game/poses.h"
#include "game/tags.h"

namespace game {

using engine::seconds;

void jumpObsticle::onTriggerStay(engine::Object& other) {
    const auto movement = other.component<FighterMovement>();
    if (!other.hasTag(tag::Player) || !movement || !movement->isJump) return;
    Box.hide();
    log("i JUMPILE");
    // This is called again and again while he is inside, so only the first call of a jump may
    // start the timer.
    if (std::exchange(HasJumped, true)) return;
    Player = other;
    checkStillIn();
}

void jumpObsticle::onTriggerExit(engine::Object& other) {
    if (!other.hasTag(tag::Player)) return;
    Box.show();
    log("i pUMILE");
    StopRoutine();
    IsStillInC = HasJumped = false;
}

void jumpObsticle::onFrame() {
    constexpr float fallSpeed = 15;
    if (!IsStillInC || !HasJumped || !Player) return;
    // He sinks from 0.3 s to 0.6 s after the jump before the respawn starts, about 4.5 units at
    // speed 15.
    Player->translate(object().up() * (-fallSpeed * frameTime()));
    if (std::exchange(CanRespawn, false)) start(CanRespawnplayer());
}

engine::Routine jumpObsticle::IsStillIn() {
    co_await seconds(0.3F);
    log("Has Entered Corutine Point");
    IsStillInC = true;
    co_await seconds(0.3F);
    if (HasJumped) CanRespawn = true;
    co_await seconds(1);
    IsStillInC = false;
}

// This runs apart from Check, so StopRoutine does not cut the get-up short if moving him ends the
// trigger contact.
engine::Routine jumpObsticle::CanRespawnplayer() {
    const engine::AnimatorRef animator = Player.componentInChildren<engine::Animator>();
    animator.clear(pose::Jumping);
    animator.raise(pose::Downed);
    if (respawnPoint) Player->setPosition(respawnPoint->position());
    co_await seconds(1);
    animator.clear(pose::Downed);
    animator.raise(pose::GetUp);
    co_await seconds(0.7F);
    animator.clear(pose::GetUp);
    animator.raise(pose::Idle);
}

}  // namespace game
