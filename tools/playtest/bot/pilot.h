#pragma once

#include "game/fighters/fighter.h"
#include "playtest/bot/forager.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/survey.h"

namespace playtest {

/// Plays one fighter as a fair player would: it closes in, turns and strings blows together at a human pace, and
/// neither blocks nor dodges blows.
class Pilot {
public:
    Pilot(engine::World& world, int player, std::uint64_t seed);

    /// One frame. Does nothing while there is no such fighter.
    void act(const Survey& survey, engine::ObjectRef partnersFoe);
    engine::ObjectRef foe() const { return foe_; }
    Hands& hands() { return hands_; }

private:
    bool fight(const Survey& survey);
    bool breakProps(const Survey& survey);
    void moveOn(const Survey& survey);

    const Survey::Target* chooseFoe(const Survey& survey) const;
    /// Where to stand to strike it: -1 is on its left and 1 on its right.
    float sideOf(const Survey::Target& target, const Survey& survey) const;
    void engage(const Survey::Target& target, const Survey& survey);
    void strike();
    void walkTo(engine::Vec2 goal);
    engine::Vec2 position() const { return fighter_->position(); }

    engine::World& world_;
    engine::Name tag_;
    engine::Vec2 place_;  ///< Where it waits, beside its partner.
    Hands hands_;
    Forager forager_;
    engine::Random random_;  ///< Its own, so that its whims do not disturb the game's draws.
    engine::ObjectRef fighter_;
    engine::ObjectRef partner_;
    engine::ObjectRef foe_;  ///< Or the prop that it is breaking.
    engine::ObjectRef partnersFoe_;
    double lastInReach_ = 0;
    double luringUntil_ = 0;
    double nextBlow_ = 0;
    engine::Action combo_ = engine::Action::Punch;
    int blowsLeft_ = 0;
};

}  // namespace playtest
