/*
 * Stages fights with one Dirk or a pair on a bare stage and checks the charge, the blows, the
 * rests and how two of them share the fighter. Scene text built by the helpers places them, idle,
 * at distances that decide which move can reach. A test then sets the ring and the state by hand
 * and runs time forward. Many checks come in twos, one just before and one just after a moment, to
 * pin down a delay.
 */
#include "champion_bout.h"
#include "game/bosses/kim_dirk/dirk_brain.h"
#include "game/bosses/kim_dirk/dirk_fight.h"

namespace game {
namespace {

using engine::Action;
using engine::join;
using testing_support::ChampionBout;

/// He stands idle until the test sets him going, level with the fighter's near slots.
std::string dirk(const std::string& name, float x, const std::string& flags = "") {
    // The flags land inside the braces of his brain's settings, so they must begin with a comma.
    return join("{name: ", name, ", extends: bosses/dirk, at: [", x, ", -2.24], DirkAIStateManager: {myState: idle",
                flags, "}}");
}

// Two points on either side, well beyond the fighter at x 4, so a charge from left or right has
// somewhere to go.
const std::string chargePoints = R"({tag: charge, at: [-4, -2.7]}, {tag: charge, at: [-4, -2.7]},
                                    {tag: charge, at: [20, -2.7]}, {tag: charge, at: [20, -2.7]})";

std::string alone(float x, const std::string& flags = "") {
    return join("[", dirk("Dirk", x, flags), ", ", chargePoints, "]");
}

std::string pair() {
    // With the fighter at x 4, Near is 1.7 away and Far is 1.9, so a small difference decides the
    // roles.
    return join("[", dirk("Near", 5.7F), ", ", dirk("Far", 2.1F), ", ", chargePoints, R"(,
        {name: Fight, DirkManager: {Enemy1: Near, Enemy2: Far},
         DirkDeath: {Boss: Near, Boss2: Far, vic: Victory Banner, GateTonext: Gate}}])");
}

// Walking to the far ring is what leads him into a charge. The result is false if none begins
// within six seconds.
bool startCharge(ChampionBout& bout) {
    bout.movement("Dirk").DescideNo = ring::far;
    bout.brain("Dirk").myState = State::moveToPlayer;
    return bout.runUntil([&] { return bout.brain("Dirk").myState == State::Charge; }, 6);
}

TEST(Dirk, ChargesThroughTheFighterFromEitherSideAndStandsStillInAPause) {
    for (const float side : {1.F, -1.F}) {
        // He starts 7 away on either side, at x 11 or -3, so the charge runs in both directions.
        ChampionBout bout(alone(4 + side * 7));
        ASSERT_TRUE(startCharge(bout));
        bout.timeScale() = 0;
        bout.step();
        const float from = bout.find("Dirk")->position().x;
        bout.step(30);
        EXPECT_EQ(bout.find("Dirk")->position().x, from);

        bout.timeScale() = 1;
        // Ten frames of 0.1 make 1, although these frames are longer than usual. Moving by elapsed
        // time would give another distance.
        bout.step(10, 1.F / 30);
        EXPECT_NEAR(bout.find("Dirk")->position().x, from - side, 0.01) << "0.1 a frame, however long that is";
        bout.run(1.2F);
        // One blow of 10 from 200. Passing through the fighter must not hit again on later frames.
        EXPECT_EQ(bout.fighterHealth(), 190);
    }
}

TEST(Dirk, RestsAfterAChargeThatAFighterSidesteps) {
    ChampionBout bout(alone(11));
    ASSERT_TRUE(startCharge(bout));
    // Walking down takes the fighter out of the path, so the charge ends without a hit.
    bout.hold(0, Action::Vertical, -1);
    ASSERT_TRUE(bout.runUntil([&] { return bout.get<DirkAIStateManager>("Dirk").CanPause; }, 4));
    EXPECT_EQ(bout.fighterHealth(), 200);
    // He keeps the Charge state while he rests, and leaves it between 2.9 and 3.1 seconds after
    // the charge ended.
    bout.run(2.9F);
    EXPECT_EQ(bout.brain("Dirk").myState, State::Charge);
    bout.run(0.2F);
    EXPECT_EQ(bout.brain("Dirk").myState, State::moveToPlayer);
}

TEST(Dirk, WithoutChargePointsHeOnlyMissesTheCharge) {
    ChampionBout bout(join("[", dirk("Dirk", 11), "]"));
    ASSERT_TRUE(startCharge(bout));
    // A charge with nowhere to go must not leave him stuck, so he still has to hurt the fighter in
    // some other way.
    EXPECT_TRUE(bout.runUntil([&] { return bout.fighterHealth() < 200; }, 30));
}

TEST(Dirk, StrikesThroughABlockAndFallsBackAfterHisKnockDown) {
    ChampionBout bout(alone(5.7F));
    auto& brain = bout.get<DirkAIStateManager>("Dirk");
    bout.hold(0, Action::Block);
    brain.myState = State::moveToPlayer;
    ASSERT_TRUE(bout.runUntil([&] { return brain.HasMovedToPlayer; }, 8));
    EXPECT_LE(bout.fighterHealth(), 190);
    EXPECT_EQ(bout.movement("Dirk").DescideNo, ring::far);
    // The flag holds him back for about four seconds after the blow: still set at 3.9, cleared by
    // 4.1.
    bout.run(3.9F);
    EXPECT_TRUE(brain.HasMovedToPlayer);
    bout.run(0.2F);
    EXPECT_FALSE(brain.HasMovedToPlayer);
}

TEST(Dirk, AnswersHisThirdHitWithOneBlow) {
    ChampionBout bout(alone(5.7F));
    bout.hit("Dirk", 3);
    ASSERT_TRUE(bout.runUntil([&] { return bout.brain("Dirk").noOfHits == 0; }, 1.5F));
    // One blow costs 5, so a second answer would leave 190.
    EXPECT_EQ(bout.fighterHealth(), 195);
    EXPECT_FALSE(bout.brain("Dirk").isHit);
}

TEST(Dirk, OnlyHisChargeBlowReachesBeyondHisRange) {
    for (const engine::Name event : std::vector<engine::Name>{"AttactDamage", "KnockBackDirk", "KnockPlayer"}) {
        ChampionBout bout(alone(6.05F));
        // No frame is run between here and the event, so the attack has to look for its target by
        // hand.
        bout.get<EnemyAttack>("Dirk").probe();
        bout.find("Dirk")->call(event);
        // He stands 2.05 from the fighter, where the other two events find nobody to hurt.
        EXPECT_EQ(bout.fighterHealth() < 200, event == "KnockPlayer");
    }
}

TEST(Dirk, BorrowsTheMovesOfOtherKindsByTheirFlags) {
    // Each case switches on flags and names the pose that should follow. The last one needs a hit
    // first, as the pose comes from getting up.
    const struct {
        std::string flags;
        bool isHit;
        engine::Name pose;
    } cases[] = {
        {", FlyMode: true", false, pose::Slash2},  {", IsRodorv: true, attackStyle: 3", false, pose::Slash7},
        {", IsRodorv: true", false, pose::Slash4}, {", GymDorv: true, isDirk: false", false, pose::Charge},
        {", isKim: true", true, pose::GetUp},
    };
    for (const auto& [flags, isHit, shown] : cases) {
        ChampionBout bout(alone(9, flags));
        bout.brain("Dirk").myState = State::moveToPlayer;
        if (isHit) bout.hit("Dirk");
        // The pose is copied into the lambda by name, as not all compilers can capture a
        // structured binding by reference.
        EXPECT_TRUE(bout.runUntil([&, shown = shown] { return bout.brain("Dirk").hasPose(shown); }, 5)) << flags;
    }
}

TEST(DirkPair, TheFartherOneStandsDownWhenBothAttack) {
    ChampionBout bout(pair());
    auto& far = bout.get<DirkAIStateManager>("Far");
    bout.brain("Near").myState = far.myState = State::attack;
    // Calling the manager directly shows its decision before either brain can act on the states
    // just set.
    bout.get<DirkManager>("Fight").onFrame();
    EXPECT_EQ(bout.brain("Near").myState, State::attack);
    EXPECT_EQ(far.myState, State::moveToPlayer);
    EXPECT_EQ(bout.movement("Far").DescideNo, ring::far);
    EXPECT_FALSE(far.enemyManager);
    // The flag cleared when he stood down comes back within about half a second.
    bout.run(0.55F);
    EXPECT_TRUE(far.enemyManager);
}

TEST(DirkPair, SwapsRolesOnlyWhenTheNearerOneIsHit) {
    for (const std::string victim : {"Near", "Far"}) {
        ChampionBout bout(pair());
        bout.movement("Far").DescideNo = ring::far;
        bout.hit(victim);
        bout.run(0.5F);
        // A hit on Near sends Far in to take the near ring, while a hit on Far leaves the rings as
        // they were.
        EXPECT_EQ(bout.movement("Far").DescideNo, victim == "Near" ? ring::near : ring::far);
        EXPECT_EQ(bout.get<DirkAIStateManager>(victim).enemyManager, victim == "Far");
    }
}

TEST(DirkPair, ADirkWhoHasYetToShowIsPacedAllTheSame) {
    ChampionBout bout(join("[", dirk("Near", 5.7F), R"(,
        {name: Late, extends: bosses/dirk, at: [12, -2.7], active: false},
        {name: Fight, DirkManager: {Enemy1: Near, Enemy2: Late}}])"));
    // Late is still hidden, so the manager has to reach his brain and movement without waiting for
    // him to appear.
    bout.brain("Near").myState = bout.brain("Late").myState = State::attack;
    bout.get<DirkManager>("Fight").onFrame();
    EXPECT_EQ(bout.brain("Late").myState, State::moveToPlayer);
    EXPECT_EQ(bout.movement("Late").DescideNo, ring::far);
}

TEST(DirkPair, TheGateOpensTwoSecondsAfterBothAreGone) {
    ChampionBout bout(pair());
    bout.beat("Near");
    bout.run(5);
    EXPECT_FALSE(bout.find("Victory Banner").isActive());
    bout.beat("Far");
    // Times count from the last blow, so they take in his fall as well as the wait: the gate opens
    // between 4.2 and 4.5 seconds.
    bout.run(4.2F);
    EXPECT_TRUE(bout.find("Victory Banner").isActive());
    EXPECT_EQ(bout.find("Victory Banner")->position(), engine::Vec2()) << "where the scene put it";
    EXPECT_FALSE(bout.find("Gate").isActive());
    bout.run(0.3F);
    EXPECT_TRUE(bout.find("Gate").isActive());
}

}  // namespace
}  // namespace game
