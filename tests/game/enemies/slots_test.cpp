/*
 * Checks how enemies share out the places around a fighter, and how they move and sense him. A
 * MovePoint is a slot that hangs from the fighter and names its holder in myEnemy; claimSlot fills
 * it, and stepping the street lets it lose a holder who is hit or hidden. Later tests put the
 * fighter near the ends of the street to see how slots are kept inside it. Slots and sensors are
 * brought up to date as the street steps, so a changed position may show only after stepping.
 */
#include "game/enemies/sensing/radius_sensor.h"
#include "game/fighters/crowd_sensor.h"
#include "street.h"

namespace {

using namespace engine;
using namespace game;
using testing_support::Street;

TEST(Claims, EachRuleLeavesTheRightHolders) {
    // Holders of slot 1 and slot 2: 'm' the claimant, 'a' one that has arrived at slot 1, 'f' one far off, '-' nobody.
    struct Case {
        Claim rule;
        float x;
        std::string before;
        std::string after;
    };
    // At x 0 the plain rules change nothing, while the OrSecond rules give the claimant slot 2.
    // TakeOver turns out a holder who is far off, so f- becomes m-, but leaves one who has
    // arrived, so a- becomes am. OutrightKeepOne gives up the claimant's own second slot, am to
    // m-, yet leaves another's, af to mf; OutrightEmptyOther clears that too.
    const Case cases[] = {
        {Claim::FreeSlot, 4, "--", "m-"},           {Claim::FreeSlot, 4, "f-", "fm"},
        {Claim::FreeSlot, 4, "-m", "-m"},           {Claim::FreeSlot, 4, "af", "af"},
        {Claim::FreeSlot, 0, "--", "--"},           {Claim::FreeSlotOrSecond, 0, "--", "-m"},
        {Claim::TakeOver, 4, "f-", "m-"},           {Claim::TakeOver, 4, "a-", "am"},
        {Claim::TakeOver, 4, "-m", "m-"},           {Claim::TakeOver, 0, "mm", "mm"},
        {Claim::Outright, 4, "am", "mm"},           {Claim::OutrightOrSecond, 0, "af", "am"},
        {Claim::OutrightKeepOne, 4, "am", "m-"},    {Claim::OutrightKeepOne, 4, "af", "mf"},
        {Claim::OutrightEmptyOther, 4, "af", "m-"}, {Claim::OutrightFarther, 4, "af", "am"},
    };
    Street street;
    street.body(0)->setPosition({});
    const SlotPair pair{street.slot(named::Point1), street.slot(named::Point2)};
    // A letter that is not in this map would read as an empty reference and pass for nobody, so a
    // new letter in the table must be added here too.
    std::map<char, ObjectRef> who{{'-', {}}};
    for (const char letter : {'m', 'a', 'f'}) who[letter] = street->createEmpty("Someone");
    // Standing on the slot itself is what makes this one count as arrived.
    who['a']->setPosition(pair.first->position());
    who['f']->setPosition({20, 0});

    for (const Case& some : cases) {
        who['m']->setPosition({some.x, 0});
        pair.first->myEnemy = who[some.before[0]];
        pair.second->myEnemy = who[some.before[1]];
        claimSlot(some.rule, *who['m'], pair, 0.2F);
        EXPECT_TRUE(pair.first->myEnemy == who[some.after[0]] && pair.second->myEnemy == who[some.after[1]])
            << "rule " << static_cast<int>(some.rule) << " from " << some.before;
    }
}

TEST(Slots, AreLostByBeingHitOrHiddenAndToAnyPasserBy) {
    Street street;
    EnemyBrain& punk = street.putIdle("punk", {6, 0});
    EnemyBrain& thrower = street.putIdle("thrower", {-6, 0});
    MovePoint& first = street.slot(named::Point1);
    MovePoint& second = street.slot(named::Point2);
    first.myEnemy = punk.object();
    second.myEnemy = thrower.object();
    punk.health().BasicAttackDamage();
    thrower.health().BasicAttackDamage();
    street.step();
    EXPECT_TRUE(first.isFree());
    EXPECT_FALSE(second.isFree()) << "only street enemies lose a slot to a hit";

    // A prop may be tagged "Enemy" without having a brain.
    const ObjectRef prop = street.put("body", {-1.3F, 0.45F}, "tag: Enemy");
    street.step(3);
    EXPECT_TRUE(second.isOccupied);
    prop->setPosition({});
    street.step(3);
    // The thrower still held the slot, but the prop that stood on it and left has ended the claim.
    EXPECT_TRUE(second.isFree());

    second.myEnemy = thrower.object();
    thrower.object().hide();
    street.step();
    EXPECT_TRUE(second.isFree());
}

TEST(Slots, TheFighterCountsAsHemmedInUntilAnEnemyIsTwoUnitsFromItsSlot) {
    Street street;
    Object& right = street.putIdle("punk", {4, 0}).object();
    street.slot(named::Point1).myEnemy = right;
    street.slot(named::Point2).myEnemy = street.putIdle("punk", {-2, 0}).object();
    // The steps run in order on one street, because the state carries over: 1.8 is not near enough
    // to begin it, 1.4 is, 1.45 keeps it, and 2.1 ends it.
    const std::pair<float, bool> steps[] = {{1.8F, false}, {1.4F, true}, {1.45F, true}, {2.1F, false}};
    for (const auto& [fromSlot, hemmedIn] : steps) {
        right.setPosition(street.slot(named::Point1).position() + Vec2{fromSlot, 0});
        street.step(3);
        EXPECT_EQ(street.get<CrowdSensor>("AI Checks").Has2Enemies, hemmedIn) << fromSlot;
    }
}

TEST(Movement, DrawsANewRingOnlyAfterStandingAndNeverInTheDashRing) {
    struct Case {
        int from;
        float draw;
        int to;
    };
    Street street;
    EnemyMovement& legs = street.putIdle("punk", {9, 0}).movement();
    for (const Case& some :
         {Case{0, 1, 0}, {0, 2, 1}, {0, 3, 3}, {1, 2, 2}, {2, 0, 2}, {2, 1, 0}, {2, 2, 1}, {3, 1, 3}}) {
        legs.DescideNo = some.from;
        legs.HasChangedDecition = false;
        legs.DecideCounterInSwitch = 0;
        street->random().script({some.draw});
        // With the counter still at zero no draw may be made, so the scripted value is left for
        // the call after the wait.
        legs.FindUnoccupiedSlot();
        EXPECT_FALSE(legs.HasChangedDecition);
        legs.DecideCounterInSwitch = legs.decideTimeToWait;
        legs.FindUnoccupiedSlot();
        EXPECT_EQ(legs.DescideNo, some.to);
        // The flag says that a draw was made, not that the ring is another one: from 0 a draw of 1
        // stays at 0 and still sets it.
        EXPECT_EQ(legs.HasChangedDecition, some.from != ring::dash);
    }
}

TEST(Movement, GoesForTheNearerFighterAtItsOwnPaceAndThroughAHitStop) {
    Street street(2);
    street.body(1)->setPosition(Street::middle + Vec2{3, 0});
    const ObjectRef punk = street.put("punk", {14, 0}, "AiMovement: {moveSpeed: 6}");
    street.run(1);
    EXPECT_EQ(punk.component<EnemyMovement>()->player, street.body(1));
    street.timeScale() = 0;
    street.step(5);
    street.timeScale() = 1;
    street.run(1);
    // The distance covers both runs together, so it shifts if the pace, the moment of setting off
    // or the effect of the pause changes.
    EXPECT_NEAR(punk->position().x - Street::middle.x, 14 - 6, 0.1F);
}

TEST(Movement, PatrolsBetweenTwoPointsUntilAFighterIsSensed) {
    Street street;
    const ObjectRef punk = street.put("punk", {12, 0}, "AIStateManager: {myState: patrol}");
    EnemyBrain& brain = *punk.component<EnemyBrain>();
    for (const float x : {41.F, 43.F}) {
        brain.movement().PatrolPoints.emplace_back(street->createEmpty("Way Point"))->setPosition({x, -3});
    }
    street.run(1.5F);
    EXPECT_NEAR(punk->position().x, 43, 0.1F);
    EXPECT_EQ(brain.myState, State::patrol);
    // This puts the fighter 6 units from the punk at 43, near enough to end the patrol.
    street.body(0)->setPosition({37, -3});
    street.step(3);
    EXPECT_EQ(brain.myState, State::moveToPlayer);
}

TEST(Sensing, TheSweepSeesFarUpTheScreenButTheStrictLookDoesNot) {
    Street street;
    auto& sensor = *street.putIdle("punk", {0, -20}).sibling<RadiusSensor>();
    auto& throwers = *street.putIdle("thrower", {0, -20}).sibling<RadiusSensor>();
    EXPECT_TRUE(sensor.playerInRange && throwers.playerInRange);
    // The origin lies at the left end of the street, far from the fighter along it, and that
    // distance does count in the sweep.
    throwers.object().setPosition({});
    street.step();
    EXPECT_FALSE(throwers.playerInRange);
    // Asked directly, the strict look also counts the 20 units of depth that the sweep passed
    // over.
    sensor.DetectPlayerInRadius();
    EXPECT_FALSE(sensor.playerInRange);
}

}  // namespace

namespace {

TEST(SlotFence, KeepsTheSlotsOnTheStreetAndWithinReachOfItsEnds) {
    Street street;
    street.find("Gate")->hide();
    const std::vector<Name> slots{named::Point1,       named::Point2,    named::MiddlePoint1,
                                  named::MiddlePoint2, named::FarPoint1, named::FarPoint2};
    // The street runs from 0 to 72, a fighter keeps 2.2 from its ends, and a slot no more than 1.4 beyond that.
    const Vec2 places[] = {{2.2F, -3}, {2.2F, -1.4F}, {5, -4.5F}, {69.8F, -3}, {66, -1.4F}};
    for (const Vec2 place : places) {
        street.body(0)->setPosition(place);
        street.step(2);
        SCOPED_TRACE(testing::Message() << place.x << ", " << place.y);
        for (const Name slot : slots) {
            const Vec2 at = street.slot(slot).position();
            // The limits along the street are 2.2 less 1.4 on the left and 69.8 plus 1.4 on the
            // right.
            EXPECT_TRUE(at.x >= 0.8F && at.x <= 71.2F && at.y >= -4.5F && at.y <= -1.4F) << slot.text();
        }
        // Squeezed at an end, the two near slots must still keep to their own sides of the
        // fighter.
        EXPECT_GT(street.slot(named::Point1).position().x, place.x);
        EXPECT_LT(street.slot(named::Point2).position().x, place.x);
    }
    // Away from the ends, every slot hangs exactly where the fighter's template puts it.
    street.body(0)->setPosition(Street::middle);
    street.step(2);
    EXPECT_LT(distance(street.slot(named::FarPoint2).position(), Street::middle + Vec2{-6.5F, 0.3F}), 1e-5F);
    EXPECT_LT(distance(street.slot(named::Point1).position(), Street::middle + Vec2{1.21F, 0.46F}), 1e-5F);
}

TEST(SlotFence, AMiddleSlotGoesRoundToTheOpenSideAtAnEndAndComesBackOnceWellClear) {
    Street street;
    // The middle slot behind the fighter hangs 3.3 back and 0.6 deeper; a fighter keeps 2.2 from the end at 0, and
    // a slot no more than 1.4 beyond that.
    MovePoint& behind = street.slot(named::MiddlePoint1);
    // Puts the fighter somewhere and tells whether the slot then hangs at that offset from him.
    // The same slot is used throughout and its side can carry over, so the calls below depend on
    // their order.
    const auto hangsAt = [&](float fighterX, float offset) {
        street.body(0)->setPosition({fighterX, -3});
        street.step(2);
        return distance(behind.position(), Vec2{fighterX + offset, -2.4F}) < 1e-4F;
    };
    EXPECT_TRUE(hangsAt(12, -3.3F));
    EXPECT_TRUE(hangsAt(2.2F, 3.3F)) << "round to the open side, clear of whoever attacks from behind";
    // Its own place would be 4.5 less 3.3, or 1.2, only 0.4 inside the limit of 0.8. At 5.5 it is
    // 2.2, which is clear enough to go back.
    EXPECT_TRUE(hangsAt(4.5F, 3.3F)) << "its own place is inside the fence, but not by enough";
    EXPECT_TRUE(hangsAt(5.5F, -3.3F));
    // The far slot does not go round: it closes up on the end, for the bosses who charge and throw from it.
    EXPECT_NEAR(street.slot(named::FarPoint2).position().x, 0.8F, 1e-4F) << "at 5.5 it hangs at -1";
}

TEST(SlotFence, ASlotHeldAtAnEndStaysPutAndKeepsItsHolderWhileTheFighterWalks) {
    Street street;
    street.body(0)->setPosition({2.2F, -3});
    street.step(2);
    MovePoint& far = street.slot(named::FarPoint2);
    const Vec2 end = far.position();
    ASSERT_NEAR(end.x, 0.8F, 1e-4F);
    // An enemy is placed by its offset from the middle, so the slot's street position has to be
    // turned into one.
    EnemyBrain& waiting = street.putIdle("punk", end - Street::middle);
    far.myEnemy = waiting.object();
    // He walks to and fro, and the slot is written back onto the end after every step that carries it along.
    float farthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        street.hold(0, Action::Horizontal, frame % 60 < 30 ? 1.F : -1.F);
        street.step();
        farthest = std::max(farthest, street.body(0)->position().x);
        // Both are checked on every frame, since a slot carried off even briefly could lose a
        // holder who stands still.
        ASSERT_TRUE(far.isHeldBy(waiting.object()) && far.isOccupied) << frame;
        ASSERT_LT(distance(far.position(), end), 1e-4F) << frame;
    }
    // Had he stayed at 2.2, the slot would have had no reason to move and the checks above would
    // prove nothing.
    EXPECT_GT(farthest, 3) << "he walked";
}

}  // namespace
