// The shipped enemies against the shipped fighters.
#include "game/fighters/crowd_sensor.h"
#include "street.h"

namespace {

using namespace engine;
using namespace game;
using testing_support::Street;

/// Walks up to the enemy and punches, through the keyboard alone.
void fight(Street& street, const Object& enemy) {
    // The spot to walk to lies 1.3 below a flying enemy's position, so that the fighter lines up
    // with its lane and not with its height in the air.
    const Vec2 feet = enemy.position() - Vec2{0, enemy.component<EnemyBrain>()->FlyMode ? 1.3F : 0};
    const Vec2 gap = feet - street.body(0)->position();
    const bool inReach = std::abs(gap.x) < 2.2F;
    const auto steer = [&](Action axis, float way, bool wanted) {
        wanted ? street.hold(0, axis, way) : street.letGo(0, axis, way);
    };
    // The side on which AttackPos hangs tells which way the fighter faces; he faces the enemy when
    // that side agrees with the sign of the gap.
    const bool facesIt =
        (street.body(0).child("AttackPos")->position().x > street.body(0)->position().x) == (gap.x > 0);
    // Each direction is held or let go on every call, so a key from an earlier call cannot stay
    // down. In reach but turned away, the fighter keeps walking, because that is what turns him
    // round; up and down he stops within 0.3 of the lane.
    for (const float way : {-1.F, 1.F}) {
        steer(Action::Horizontal, way, gap.x * way > 0 && !(inReach && facesIt));
        steer(Action::Vertical, way, gap.y * way > 0.3F);
    }
    const auto health = enemy.component<EnemyHealth>();
    if (inReach && facesIt && health->canhit && !health->Isblock) street.tap(0, Action::Punch);
    street.step(4);
}

class EveryKind : public testing::TestWithParam<const char*> {};

TEST_P(EveryKind, LandsABlowOnAStandingFighterFromEitherSide) {
    for (const Vec2 from : {Vec2{10, 1.2F}, Vec2{-10, -1.2F}}) {
        Street street;
        street.put(GetParam(), from);
        EXPECT_TRUE(street.fighterIsHurtWithin(20)) << "from x " << from.x;
    }
}

TEST(Crew, ShootersKeepHittingAFighterWhoStandsOffTheirLaneOrJustOutOfReach) {
    for (const char* kind : {"jetpack", "long_arm"}) {
        for (const Vec2 from : {Vec2{2, 1.2F}, Vec2{4, 0}, Vec2{5.5F, 1.5F}}) {
            Street street;
            street.put(kind, from, "AIStateManager: {myState: attack}");
            // An untouched fighter has 200 health, so this takes more than 50 points of harm and
            // one light hit is not enough.
            EXPECT_TRUE(street.runUntil([&] { return street.fighterHealth() < 150; }, 60)) << kind << " at " << from.x;
        }
    }
}

TEST(Crew, TheFlooredFlyBackwardsButNotOutOfThePicture) {
    // Start and end are distances from the middle: the punk flies back 1.9 from 2, only 0.6 from
    // 6, and from 8 it stays where it is.
    for (const auto& [from, to] : {std::pair{2.F, 3.9F}, {6.F, 6.6F}, {8.F, 8.F}}) {
        Street street;
        const Object& punk = street.putIdle("punk", {from, 0}).object();
        punk.component<EnemyHealth>()->KnockBackAttack();
        street.run(0.9F);
        EXPECT_NEAR(punk.position().x - Street::middle.x, to, 0.1F);
    }
}

TEST(Crew, TwoFlooredByOneBlowNeverLandInAHeap) {
    // Side by side, one just behind the other, and one lying where the other would come down.
    for (const auto& [first, second] :
         {std::pair{Vec2{5, 0}, Vec2{5, 0.1F}}, {Vec2{5, 0}, Vec2{5.6F, 0.05F}}, {Vec2{5, 0}, Vec2{3.2F, 0}}}) {
        Street street;
        const Object& one = street.putIdle("punk", first).object();
        const Object& other = street.putIdle("punk", second).object();
        one.component<EnemyHealth>()->KnockBackAttack();
        other.component<EnemyHealth>()->KnockBackAttack();
        street.run(0.9F);
        const Vec2 apart = one.position() - other.position();
        // Either gap will do, 0.8 along the street or 0.3 in depth. The first pair starts 0 and
        // 0.1 apart, so it passes only if the fall itself separates them.
        EXPECT_TRUE(std::abs(apart.x) >= 0.8F || std::abs(apart.y) >= 0.3F) << second.x << ": " << apart.x;
    }
}

TEST_P(EveryKind, FallsToAFighterWhoWalksUpAndPunches) {
    Street street;
    const ObjectRef enemy = street.put(GetParam(), {8, 1});
    while (enemy.isActive() && street->clock().time() < 40) fight(street, *enemy);
    // The loop also ends at 40 on the clock, so a win must be told from running out of time.
    EXPECT_FALSE(enemy.isActive());
}

// Each name is both the template to put on the street and the ending of the test's name, so it
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Crew, EveryKind,
                         testing::Values("punk", "hoodlum", "derby", "bruiser", "stumbler", "thrower", "gym_rat",
                                         "bouncer", "jetpack", "long_arm", "teleporter", "rugby", "chain_form",
                                         "minion", "guard", "agent"),
                         [](const auto& kind) { return kind.param; });

TEST(Crowd, ClosesInFromBothSidesAndStaysOnTheGround) {
    Street street;
    std::vector<ObjectRef> crowd;
    for (const char* kind : {"punk", "derby", "hoodlum", "teleporter", "rugby"}) {
        crowd.push_back(
            street.put(kind, {9 + static_cast<float>(crowd.size()), 1.5F - 0.7F * static_cast<float>(crowd.size())}));
    }
    bool wasHemmedIn = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        street.step();
        // Being hemmed in may last only a moment, so one frame of it is remembered.
        wasHemmedIn |= street.get<CrowdSensor>("AI Checks").Has2Enemies;
        // The allowed band runs from -4.51 to -1.39, the street's depth of -4.5 to -1.4 with 0.01
        // to spare.
        for (const ObjectRef enemy : crowd) ASSERT_NEAR(enemy->position().y, -2.95F, 1.56F) << enemy->name().text();
    }
    EXPECT_TRUE(wasHemmedIn);
}

TEST(Crowd, OutlivesTheFighterItWasAfter) {
    Street street;
    const ObjectRef punk = street.put("punk", {9, 0});
    const ObjectRef marker = street.put("shots/marker", {9, 0});
    street.run(0.3F);
    street.body(0).remove();
    street.step();
    // One step has passed since the fighter went, so the places noted are those where the two came
    // to rest.
    const Vec2 punkStood = punk->position();
    const Vec2 markerStood = marker->position();
    street.run(0.8F);
    EXPECT_EQ(marker->position(), markerStood);
    street.run(3);
    EXPECT_EQ(punk->position(), punkStood);
    EXPECT_FALSE(marker);
}

}  // namespace
