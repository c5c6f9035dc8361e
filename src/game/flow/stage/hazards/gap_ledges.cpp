/*
 * On each physics step this reads the state that the sibling jumpObsticle keeps, shows or ends a
 * fall, and then either boards the gap over or holds grounded fighters at its edges. Boarding over
 * is final here: it disables this component, which ends the steps.
 */
#include "game/flow/stage/hazards/gap_ledges.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/fighters/fighter.h"
#include "game/tags.h"

namespace game {
namespace {

constexpr engine::Name bridged = "bridged";
constexpr float scrambleSpeed = 12;
constexpr float crewReach = 2;

bool isInTheAir(engine::ObjectRef fighter) {
    const auto movement = fighter.component<FighterMovement>();
    return movement && movement->isJump;
}

}  // namespace

void GapLedges::onPhysicsStep() {
    const auto gap = sibling<jumpObsticle>();
    if (!gap) return;
    // This must come before the boards. When a fall has ended, it makes the sprite visible again,
    // and layBoards would disable the component before that could happen.
    showFall(*gap);
    if (!gap->HasJumped && crewIsNear()) return layBoards(*gap);

    const engine::ObjectRef second = findByTag(tag::Player2);
    // The wall stands aside only while fighter 2 is in the air. Fighter 1 is held back only until
    // he has jumped, since jumpObsticle then decides whether he falls.
    if (const auto wall = gap->Box.component<engine::Collider>()) wall->setEnabled(!isInTheAir(second));
    holdBack(second);
    if (!gap->HasJumped) holdBack(findByTag(tag::Player));
}

bool GapLedges::crewIsNear() const {
    const auto isNear = [&](engine::ObjectRef enemy) {
        return std::abs(enemy->position().x - object().position().x) < crewReach;
    };
    return std::ranges::any_of(std::array{tag::Enemy, tag::Range, tag::Vosktoid}, [&](engine::Name kind) {
        return std::ranges::any_of(world().findAllByTag(kind), isNear);
    });
}

void GapLedges::layBoards(const jumpObsticle& gap) {
    engine::AnimatorRef(sibling<engine::Animator>()).raise(bridged);
    sibling<engine::Collider>().switchOff();
    gap.Box.component<engine::Collider>().switchOff();
    setEnabled(false);
}

void GapLedges::showFall(const jumpObsticle& gap) {
    const bool falling = gap.IsStillInC && gap.HasJumped && gap.Player;
    // Acts only when the state changes, so one fall makes one splash.
    if (std::exchange(falling_, falling) == falling) return;
    if (const auto figure = gap.Player.component<engine::Sprite>()) figure->setEnabled(!falling);
    if (falling) world().create(splash, {object().position().x, gap.Player->position().y});
}

void GapLedges::holdBack(engine::ObjectRef fighter) const {
    const auto body = fighter.component<engine::Body>();
    if (!body || isInTheAir(fighter)) return;
    const float middle = object().position().x;
    if (std::abs(body->destination().x - middle) >= halfWidth) return;
    // Takes the present x but the intended y, so a fighter can still walk up and down along the
    // edge. With the middle at 10 and halfWidth 1.1, feet at 9.5 are drawn to 8.9.
    const engine::Vec2 feet{body->position().x, body->destination().y};
    const engine::Vec2 ledge{middle + std::copysign(halfWidth, feet.x - middle), feet.y};
    body->movePosition(moveTowards(feet, ledge, scrambleSpeed * engine::Clock::physicsStep));
}

}  // namespace game
