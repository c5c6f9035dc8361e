/*
 * Moves a fighter by its player's input. Each frame reads the stick and the buttons into a
 * velocity, a state and poses; the physics step then shifts the body by that velocity and drains
 * stamina during a run, and the late frame turns the sprite and the two attack points. The flags
 * that decide what is allowed are shared with the fighter's health and combat, which is why ending
 * a run or a jump also writes to theirs. The two fighters differ in their thresholds, their way of
 * asking for a run, and their vibration.
 */
#include "engine/core/host.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "game/fighters/fighter.h"
#include "game/fighters/fighter_state.h"
#include "game/fighters/hud/run_zone.h"
#include "game/fighters/picture_fence.h"
#include "game/names.h"
#include "game/poses.h"
#include "game/tags.h"

namespace game {

using enum PLAYERSTATE;
using engine::Action;

namespace {
constexpr float reach = 1.5F;
constexpr float runningDrain = 0.3F;  // Stamina for each physics step.
}  // namespace

void FighterMovement::listFields(engine::Fields& fields) {
    fields("playerID", playerID)("walkSpeed", walkSpeed)("runSpeed", runSpeed);
    fields("canMove", canMove)("isHit", isHit)("isJump", isJump);
}

void FighterMovement::listCalls(engine::Calls& calls) {
    calls("jumpshort", &FighterMovement::jumpshort)("jumpLong", &FighterMovement::jumpLong);
    calls("jumpLonger", &FighterMovement::jumpLonger);
}

void FighterMovement::listNeeds(engine::Needs& needs) {
    FighterPart::listNeeds(needs);
    needs.sibling<engine::Body>("Body").child(named::AttackPos).child(named::ElbowAttackPos);
}

void FighterMovement::onStart() {
    canMove = true;
    rb = sibling<engine::Body>();
    GFX = object().componentInChildren<engine::Sprite>();
    _attackPos = child(named::AttackPos);
    _ElbowAttackPos = child(named::ElbowAttackPos);
}

void FighterMovement::onFrame() {
    if (!isWhole()) return;
    // `walk` goes first because it sets the state to MOVING or IDLE, which `Run` then overwrites
    // with RUNNING while the run lasts.
    if (!isHit) walk();
    if (!health->Invulnarable) Jump();
    if (!health->Invulnarable || combat->isDashing) Run();
}

void FighterMovement::onPhysicsStep() {
    if (!isWhole()) return;
    if (myAnim.get(pose::Running)) {
        // The running pose, not the speed, is what costs stamina. From 100, with no gain on the
        // way, the drain uses it up on the 334th step.
        combat->currentStamina -= runningDrain;
        if (combat->currentStamina <= 0) dropToWalk();
    }
    const bool unhindered = !isHit && !combat->isBlocking;
    const bool carried =
        (combat->_canAttack && !health->Invulnarable) || combat->canDash || IsJumpkickKAttack || isJump;
    if (unhindered && carried) moveBody();
    // `walk` raises it again in every frame in which the player walks.
    if (!(unhindered && isJump)) myAnim.clear(pose::Walking);
}

void FighterMovement::onLateFrame() {
    if (!isWhole() || !isFreeToMove()) return;
    const float horizontal = player().axis(Action::Horizontal);
    if (turnsAt(horizontal)) face(horizontal < 0);
}

void FighterMovement::Jump() {
    if (!isWhole() || isJump || IsJumpKAttack || isBasicAttck || IsJumpkickKAttack) return;
    if (!player().pressed(Action::Jump) || playerState->is(JUMPING)) return;
    isJump = true;
    myAnim.clear({pose::AirPunch, pose::Slash1, pose::Slash2, pose::Slash3, pose::Running, pose::Walking});
    start(leap());
}

void FighterMovement::Run() {
    if (!isWhole() || !canReadRunWish()) return;
    const RunWish wish = runWish();
    if (isHit && isJump && combat->isBlocking) {
        resetRun();
    } else {
        if (wish.start) startRunning();
        if (wish.stop) dropToWalk();
        // The raised speed marks a run in progress, so fighter 2 keeps running after the one frame
        // of the press. A `runSpeed` of 5 or less would never count as a run here.
        if (walkSpeed > walkingPace) {
            playerState->currentState = RUNNING;
            myAnim.raise(pose::Running);
        }
    }
    // Takes down the pose only: the drain in `onPhysicsStep` stops with it, while the speed stays.
    if (wish.held && player().axis(Action::Horizontal) == 0) myAnim.clear(pose::Running);
    if (player().released(Action::Horizontal) || player().released(Action::Vertical)) {
        myAnim.clear(pose::Running);
        playerState->currentState = IDLE;
    }
}

engine::PlayerInput& FighterMovement::player() const { return world().input().player(playerID); }

bool FighterMovement::isFreeToMove() const { return canMove && !health->Invulnarable; }

void FighterMovement::moveBody() {
    engine::Vec2 step = moveVelocity * engine::Clock::physicsStep;
    if (const auto fence = sibling<PictureFence>()) step.x = fence->limit(step.x);
    if (rb) rb->movePosition(rb->position() + step);
}

void FighterMovement::walk() {
    const engine::Vec2 stick = player().direction();
    // Only the direction of the stick counts, not how far it is pushed: (1, 1) at speed 5 gives
    // about (3.54, 3.54). An air punch drops the vertical part.
    if (canMove) moveVelocity = engine::Vec2{stick.x, IsJumpKAttack ? 0 : stick.y}.unit() * walkSpeed;

    const bool along = isFreeToMove() && std::abs(stick.x) >= walkingThreshold();
    const bool across = isFreeToMove() && std::abs(stick.y) > walkingThreshold() && !isJump;
    myAnim.set(pose::Walking, along || across);
    if (!along && !across) {
        playerState->currentState = IDLE;
    } else if (across || !playerState->is(JUMPING)) {
        playerState->currentState = MOVING;
    }
}

void FighterMovement::startRunning() {
    // Stamina equal to the cost is not enough. Fighter 1 asks again in every frame with the stick
    // pushed out, so with a cost of 20 its run ends at 20, not at 0.
    if (combat->currentStamina <= combat->jumpAttackStaminaCost) return dropToWalk();
    walkSpeed = runSpeed;
    playerState->currentState = RUNNING;
    myAnim.raise(pose::Running);
}

void FighterMovement::dropToWalk() {
    myAnim.clear(pose::Dash);
    resetRun();
}

// Does more than slow down: it also ends the jump and air-attack flags and the invulnerability,
// whoever raised it, and sets `canDash`, which lets `onPhysicsStep` move the body even while
// `_canAttack` is down.
void FighterMovement::resetRun() {
    walkSpeed = walkingPace;
    playerState->currentState = MOVING;
    myAnim.clear(pose::Running);
    health->Invulnarable = false;
    isJump = IsJumpKAttack = IsJumpkickKAttack = false;
    setEnabled(true);
    combat->canDash = true;
    combat->isDashing = false;
}

void FighterMovement::face(bool left) {
    const float ahead = left ? -reach : reach;
    if (GFX) GFX->flipX = left;
    if (_attackPos) _attackPos->localPosition = {ahead, 0};
    if (_ElbowAttackPos) _ElbowAttackPos->localPosition = {-ahead, 0};
}

/// The fighter never leaves the play plane: a jump is a pose and half a second in which nothing can hit it.
engine::Routine FighterMovement::leap() {
    health->Invulnarable = true;
    myAnim.raise(pose::Jumping);
    playerState->currentState = JUMPING;
    co_await engine::seconds(0.5F);

    myAnim.clear(pose::Jumping);
    health->Invulnarable = false;
    playerState->currentState = IDLE;
    isJump = isBasicAttck = iskickAttck = false;
    combat->isDashing = false;
    // Landing holds the fighter still for half a second, unless a jump kick is under way. The
    // routine must run on while the component is off, since it switches it on again below.
    if (!IsJumpkickKAttack) setEnabled(false);
    canMove = true;
    co_await engine::seconds(0.5F);
    setEnabled(true);
}

void PlayerMovement::onFrame() {
    if (!uicollider) uicollider = findByTag(tag::JOY).componentInChildren<uicol>();
    FighterMovement::onFrame();
}

FighterMovement::RunWish PlayerMovement::runWish() const {
    const bool pushedOut = uicollider->canrun;
    return {.start = pushedOut, .stop = !pushedOut, .held = pushedOut};
}

bool PlayerMovement::turnsAt(float horizontal) const { return std::abs(horizontal) > walkingThreshold(); }

void PlayerMovement::buzz(float /*seconds*/) { world().host().hapticTap(engine::Tap::Medium); }

void Player2Movement::listFields(engine::Fields& fields) {
    FighterMovement::listFields(fields);
    fields("FlipSize", FlipSize);
}

FighterMovement::RunWish Player2Movement::runWish() const {
    const bool held = player().held(Action::Run);
    // Nobody listens in mid-jump, and a release missed there would leave her running on the spot.
    const bool letGo = player().released(Action::Run) || (!held && walkSpeed > walkingPace);
    // The start lasts for one frame: a press refused for want of stamina is not tried again until
    // the next press.
    return {.start = player().pressed(Action::Run), .stop = letGo, .held = held};
}

bool Player2Movement::turnsAt(float horizontal) const {
    return std::abs(horizontal) >= 0.5F && myAnim.get(pose::Walking);
}

void Player2Movement::buzz(float seconds) { player().vibrate(0, 1, seconds); }

}  // namespace game
