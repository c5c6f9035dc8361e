/*
 * Creates enemy shots, moves them and lets them knock fighters down. `launch` stores the motion in
 * the template before copying it, and `onFrame` then picks the movement and the facing from that
 * motion. Two timers set at the start break the shot and later remove it; touching a fighter asks
 * for both again without delay. A mass-impact shot is the exception: it gets only the timed break.
 */
#include "game/enemies/shots/projectile.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "game/fighters/fighter.h"
#include "game/names.h"
#include "game/poses.h"
#include "game/tags.h"

namespace game {

using namespace engine;

namespace {

constexpr Name stopCall = "stopFlight";
constexpr Name destroyCall = "destroy";
constexpr float impactRadius = 4;

void knockDown(ObjectRef fighter, const Object& shot) {
    if (const auto health = fighter.component<FighterHealth>()) health->knockedDownBy(shot);
}

}  // namespace

ObjectRef createAt(ObjectRef source, ObjectRef place) {
    if (!place) return {};
    // Taken from its up axis, so that a tilted point on a mirrored enemy tilts the other way.
    const Vec2 up = place->transform().yAxis;
    // This is the angle from straight up, converted to degrees. An up axis of (0, 1) gives 0, and
    // one of (-1, 0) gives atan2(1, 0), which is 90.
    return place->world().create(source, place->position(), std::atan2(-up.x, up.y) / radians(1));
}

ObjectRef launch(Template shot, Motion motion, ObjectRef place) {
    // Has to come before the copy is made, because the copy gets its motion from the template. A
    // template without this component is created just the same.
    if (const auto projectile = shot.component<bottlethrow>()) projectile->TransformType = motion;
    return createAt(shot, place);
}

void bottlethrow::listFields(Fields& fields) {
    fields("SPEED", SPEED)("lifeTime", lifeTime)("destroytime", destroytime)("TransformType", TransformType);
    fields("isMassImpact", isMassImpact)("MustStopMovement", MustStopMovement)("hasReached", hasReached);
}

void bottlethrow::listCalls(Calls& calls) {
    calls("HitPlayer", &bottlethrow::HitPlayer)(stopCall, &bottlethrow::stopFlight)(destroyCall, &bottlethrow::destroy);
}

void bottlethrow::onStart() {
    // Looked up once. If the boss half is not there at this moment, `home` finds no goal and the
    // shot stays put.
    Megamind2 = findByTag(tag::MegaManP2Top);
    callAfter(stopCall, lifeTime);
    if (!isMassImpact) callAfter(destroyCall, destroytime);
}

void bottlethrow::onFrame() {
    switch (TransformType) {
        case Motion::Up: return fly({0, 1});
        case Motion::Left: fly({-1, 0}); return mirror(false);
        case Motion::Right: fly({1, 0}); return mirror(true);
        case Motion::Down:
            // Only the fall ends when the shot breaks; the upward and sideways motions carry on
            // past that point.
            if (!MustStopMovement) fly({0, -1});
            return mirror(true);
        case Motion::Still: return mirror(true);
        case Motion::HomeMirrored:
        case Motion::Home: home(); return mirror(TransformType == Motion::HomeMirrored);
        default: return;
    }
}

void bottlethrow::fly(Vec2 direction) const { object().translate(direction * (SPEED * frameTime())); }

void bottlethrow::home() {
    const ObjectRef goal = Megamind2 ? Megamind2->childAt(homingPointIndex) : ObjectRef();
    if (!goal) return;
    // Set in the frame after arrival and not cleared here, so the shot stays where it arrived even
    // if the goal moves on.
    if (object().position() == goal->position()) hasReached = true;
    const auto myAnim = sibling<Animator>();
    // The step below ignores the frame time, so a stopped clock has to be caught here or the shot
    // would keep homing through it.
    if (hasReached || (myAnim && myAnim->get(pose::destroy)) || frameTime() == 0) return;
    // Quirk: the step is per frame, so homing is as fast as the frame rate.
    object().setPosition(moveTowards(object().position(), goal->position(), SPEED * 0.5F));
    object().z = 0;
}

void bottlethrow::mirror(bool mirrored) const {
    if (const auto sprite = sibling<Sprite>()) sprite->flipX = mirrored;
}

void bottlethrow::stopFlight() {
    // This pose also halts homing, since `home` checks it before each step.
    if (const auto myAnim = sibling<Animator>()) myAnim->set(pose::destroy, true);
    MustStopMovement = true;
    sibling<Collider>().switchOff();
}

void bottlethrow::onTriggerEnter(Object& other) {
    if (other.name() != named::ProjHitPoint) return;
    log("Hit");
    const Name owner = other.parent() ? other.parent()->name() : Name();
    if (owner != named::Fighter1 && owner != named::Fighter2) return;
    // The touched point is a child of the fighter, so its parent's name tells which of the two was
    // hit.
    knockDown(findByTag(owner == named::Fighter1 ? tag::Player : tag::Player2), object());
    // A mass-impact shot keeps its collider and flies on, so it can still knock down the other
    // fighter.
    if (isMassImpact) return;
    callAfter(stopCall, 0);
    callAfter(destroyCall, 0);
}

void bottlethrow::HitPlayer() {
    mirror(true);
    // Looks along the shot's own down axis, so a tilted shot searches where it points. Only the
    // first hit counts: anything else in between shields a fighter behind it.
    const ObjectRef below = world().physics().circleCast(object().position(), impactRadius, -object().up()).object;
    if (!below || !isFighter(*below)) return;
    log(below->hasTag(tag::Player) ? "Has reached distroy point" : "Hit");
    knockDown(below, object());
}

}  // namespace game
