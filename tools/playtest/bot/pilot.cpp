#include "playtest/bot/pilot.h"

#include "engine/input/input.h"
#include "game/names.h"
#include "game/tags.h"
#include "playtest/bot/footwork.h"
#include "playtest/bot/shockwaves.h"
#include "playtest/bot/sidestep.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float armsLength = 1.8F;
/// Any nearer, and the bodies overlap: the fist is seen to land only from here on.
constexpr float nearestReach = 1.2F;
/// Backed against an end of the street, it still strikes from this near.
constexpr float cornerReach = 0.9F;
constexpr float farthestReach = 2.4F;
constexpr float depthReach = 0.45F;
/// More than one step, or it would shuffle to and fro around its goal.
constexpr float closeEnough = 0.15F;

float sign(float value, float deadZone = 0) { return value > deadZone ? 1.F : value < -deadZone ? -1.F : 0.F; }

}  // namespace

Pilot::Pilot(World& world, int player, std::uint64_t seed)
    : world_(world),
      tag_(player == 0 ? game::tag::Player : game::tag::Player2),
      place_(player == 0 ? Vec2{1.2F, 0.5F} : Vec2{-1.2F, -0.7F}),
      hands_(world.input().devices(), player),
      random_(seed * 2 + static_cast<std::uint64_t>(player)) {}

void Pilot::act(const Survey& survey, ObjectRef partnersFoe) {
    partnersFoe_ = partnersFoe;
    fighter_ = world_.findByTag(tag_);
    partner_ = world_.findByTag(tag_ == game::tag::Player ? game::tag::Player2 : game::tag::Player);
    if (!fighter_ || Footwork(world_, hands_, *fighter_).keepSafe()) return;
    if (sidestepCharge(world_, hands_, *fighter_)) return;
    if (jumpShockwave(world_, hands_)) return;
    if (Forager::wantsSpecial(*fighter_, survey)) return hands_.tap(Action::Special);
    if (const auto item = forager_.errand(*fighter_, survey)) return walkTo(*item);
    if (!fight(survey) && !breakProps(survey)) moveOn(survey);
}

bool Pilot::fight(const Survey& survey) {
    const Survey::Target* foe = chooseFoe(survey);
    foe_ = foe ? foe->object : nullptr;
    if (foe) engage(*foe, survey);
    return foe != nullptr;
}

const Survey::Target* Pilot::chooseFoe(const Survey& survey) const {
    const auto effort = [&](const Survey::Target& foe) {
        // Both fighters have to stay in the picture, so they must not pull in opposite directions.
        const bool splitsThePair = partnersFoe_ && distance(foe.at, partnersFoe_->position()) > 16;
        return (splitsThePair ? 60.F : 0.F) + distance(position(), foe.at) + 4 * survey.beyondReach(foe.at) +
               (foe.open && !foe.guarding ? 0.F : 30.F) - (foe.object == foe_ ? 1.F : 0.F) +
               (foe.object == partnersFoe_ ? 6.F : 0.F);
    };
    const Survey::Target* best = nullptr;
    for (const Survey::Target& foe : survey.foes) {
        const bool beaten = foe.health <= 0 && !foe.open;
        if (!beaten && (!best || effort(foe) < effort(*best))) best = &foe;
    }
    return best;
}

bool Pilot::breakProps(const Survey& survey) {
    // A pair has to agree on a prop, or each would hold the other back at the edge of the picture.
    const float here = partner_ ? (position().x + partner_->position().x) / 2 : position().x;
    for (const Survey::Target& prop : survey.props) {
        const float ahead = prop.at.x - here;
        const bool isOnTheWay = ahead > -10 && ahead < 6;
        if (survey.beyondReach(prop.at) > 0 || !isOnTheWay) continue;
        foe_ = prop.object;
        engage(prop, survey);
        return true;
    }
    return false;
}

void Pilot::moveOn(const Survey& survey) {
    walkTo(survey.gate && !survey.wavesRunning ? *survey.gate : survey.fightingGround() + place_);
}

float Pilot::sideOf(const Survey::Target& target, const Survey& survey) const {
    const auto sideAt = [&](Vec2 place) { return place.x > target.at.x ? 1.F : -1.F; };
    // Two on one foe take a side each.
    const bool isShared = partner_ && target.object == partnersFoe_ && distance(partner_->position(), target.at) < 3;
    const float side = isShared ? -sideAt(partner_->position()) : sideAt(position());
    if (survey.beyondReach(target.at + Vec2{side * nearestReach, 0}) == 0) return side;
    return sideAt(survey.fightingGround());
}

void Pilot::engage(const Survey::Target& target, const Survey& survey) {
    // One that keeps its distance beyond the wall follows the fighter back in.
    // It attacks only once it has stood a while, and turning back for it sooner would push it out again.
    const Clock& now = world_.clock();
    if (survey.beyondReach(target.at) > armsLength) luringUntil_ = now.time() + 4;
    const bool isInReach =
        survey.beyondReach(target.at) <= armsLength && distance(position(), target.at) <= farthestReach;
    if (!now.reached(luringUntil_) && !isInReach) return walkTo(survey.fightingGround());
    const Vec2 offset = target.at - position();
    const float towards = -sideOf(target, survey);
    const float gap = offset.x * towards;
    const Vec2 standOff{target.at.x - towards * armsLength, target.at.y};
    const bool isCornered = gap >= cornerReach && survey.beyondReach(standOff) > 0;
    if ((gap < nearestReach && !isCornered) || gap > farthestReach || std::abs(offset.y) > depthReach) {
        return walkTo(standOff);
    }
    const ObjectRef fist = fighter_.child(game::named::AttackPos);
    if (fist && sign(fist->localPosition.x) != towards) return hands_.steer({towards, 0});
    if (target.open && !target.guarding) strike();
}

void Pilot::strike() {
    // It takes a moment to see that a foe has come within reach.
    const Clock& clock = world_.clock();
    if (clock.time() - std::exchange(lastInReach_, clock.time()) > 0.1) {
        nextBlow_ = std::max(nextBlow_, clock.time() + random_.real(0.1F, 0.45F));
    }
    if (!clock.reached(nextBlow_)) return;
    if (blowsLeft_ == 0) {
        combo_ = random_.integer(0, 3) == 0 ? Action::Kick : Action::Punch;
        blowsLeft_ = 3;
    }
    hands_.tap(combo_);
    nextBlow_ = clock.time() + random_.real(0.29F, 0.4F) + (--blowsLeft_ == 0 ? 0.15F : 0.F);
}

void Pilot::walkTo(Vec2 goal) {
    if (Footwork(world_, hands_, *fighter_).leapGap(goal.x)) return;
    const Vec2 way = goal - position();
    hands_.steer({sign(way.x, closeEnough), sign(way.y, closeEnough)});
}

}  // namespace playtest
