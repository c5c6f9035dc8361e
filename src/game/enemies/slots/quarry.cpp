/*
 * Chooses the fighter that an enemy goes for and keeps that fighter's six slots at hand, so that
 * `slots` can return a ring without searching the scene.
 */
#include "game/enemies/slots/quarry.h"

#include "game/names.h"
#include "game/tags.h"

namespace game {

using namespace engine;

FighterChoice nearestFighter(const Component& seeker, Tie tie) {
    const ObjectRef first = seeker.findByTag(tag::Player);
    const ObjectRef second = seeker.findByTag(tag::Player2);
    if (!first || !second) return {first ? first : second, false};

    const float toFirst = distance(seeker.object(), *first);
    const float toSecond = distance(seeker.object(), *second);
    if (toFirst == toSecond) return {tie == Tie::Fighter1 ? first : second, true};
    return {toFirst < toSecond ? first : second, true};
}

SlotRef SlotPair::heldBy(const Object& enemy) const {
    if (holds(enemy, first)) return first;
    return holds(enemy, second) ? second : SlotRef();
}

void Quarry::aimAt(ObjectRef fighter) {
    // `point1` doubles as the sign that the lookup worked. While it is missing, the search is
    // repeated on each call, even for the same fighter.
    if (fighter == player && point1) return;
    player = fighter;
    const auto slot = [fighter](Name name) { return fighter.child(name).component<MovePoint>(); };
    point1 = slot(named::Point1);
    point2 = slot(named::Point2);
    midpoint1 = slot(named::MiddlePoint1);
    midpoint2 = slot(named::MiddlePoint2);
    farpoint1 = slot(named::FarPoint1);
    farpoint2 = slot(named::FarPoint2);
}

SlotPair Quarry::slots(Ring ring) const {
    if (ring == Ring::Far) return {farpoint1, farpoint2};
    // Any ring other than far or middle yields the near pair.
    return ring == Ring::Middle ? SlotPair{midpoint1, midpoint2} : SlotPair{point1, point2};
}

}  // namespace game
