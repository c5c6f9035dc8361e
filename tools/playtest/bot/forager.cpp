/*
 * Picks the item worth walking to and tells when a special would pay off. Both answers depend on
 * holdsSpecial: with one in hand, items with an sppu beside them lose their worth, and
 * wantsSpecial can say yes. errand charges each frame's time to the item it picks, which is how
 * patience runs out.
 */
#include "playtest/bot/forager.h"

#include "game/specials/items/refreshments.h"
#include "game/specials/items/special_item.h"
#include "game/specials/special_sequence.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float patience = 6;
constexpr float longestErrand = 14;
constexpr float detourInAFight = 2.5F;
constexpr int hungry = 80;
constexpr int crowd = 2;
constexpr float crowdRadius = 5;

bool holdsSpecial(const Object& fighter) {
    const auto holder = fighter.component<game::pickupManager>();
    return holder && holder->currentState != game::PUSTATE::NONE;
}

/// How far the fighter would walk for this item.
float worth(const game::Item& item, const Object& fighter, bool fighting) {
    // Zero rules an item out at any distance, since errand wants the way to be shorter than the
    // worth.
    if (item.sibling<game::sppu>() && holdsSpecial(fighter)) return 0;
    if (const auto health = fighter.component<game::FighterHealth>(); health && item.sibling<game::pickUp>()) {
        if (health->CurrentHealth >= game::fullHealth) return 0;
        // Below 80 health this holds even in a fight. From 80 up to full health the limits below
        // apply: 2.5 in a fight, 14 otherwise.
        if (health->CurrentHealth < hungry) return longestErrand;
    }
    return fighting ? detourInAFight : longestErrand;
}

}  // namespace

std::optional<Vec2> Forager::errand(const Object& fighter, const Survey& survey) {
    const bool fighting = std::ranges::any_of(survey.foes, [](const Survey::Target& foe) { return foe.health > 0; });
    const Object* nearest = nullptr;
    fighter.world().each<game::Item>([&](const game::Item& item) {
        const Object& lying = item.object();
        const float way = distance(fighter, lying);
        if (way >= worth(item, fighter, fighting) || survey.beyondReach(lying.position()) > 0.5F) return;
        // An age not yet in the map is entered here with zero seconds, so a new item passes. Time
        // is added only to the item chosen below and is not reset, so separate chases add up.
        if (secondsChased_[lying.age()] > patience) return;
        if (!nearest || way < distance(fighter, *nearest)) nearest = &lying;
    });
    if (!nearest) return std::nullopt;
    secondsChased_[nearest->age()] += fighter.world().clock().frameTime();
    return nearest->position();
}

bool Forager::wantsSpecial(const Object& fighter, const Survey& survey) {
    const auto sequence = fighter.component<game::SpecialSequence>();
    if (!sequence || !sequence->canspecial || !holdsSpecial(fighter)) return false;
    return std::ranges::count_if(survey.foes, [&](const Survey::Target& foe) {
               return foe.object->hasTag(game::tag::Enemy) && foe.open && foe.health > 0 &&
                      distance(fighter.position(), foe.at) < crowdRadius;
           }) >= crowd;
}

}  // namespace playtest
