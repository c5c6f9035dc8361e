/*
 * Tests how street enemies attack: the order of their swings, what a blow needs in order to land,
 * and the habits that set the kinds apart. A test builds a Street, puts an enemy at a chosen
 * offset from the fighter, usually idle, and then sets its state, calls an event or hits it. What
 * follows is read from the fighter's health, the enemy's flags and the sequence of poses collected
 * by posesOver.
 */
#include "street.h"

namespace {

using namespace engine;
using namespace game;
using testing_support::Street;

constexpr Vec2 atSlot{1.4F, 0.46F};  // Just outside the near slot "Point1", in reach of it.

/// The attack poses that come on, in order, while the fighter stays fit to be hit.
std::vector<Name> posesOver(Street& street, const EnemyBrain& brain, float seconds) {
    std::vector<Name> seen;
    Name showing;
    // The condition never comes true, so this runs for the full time and serves to look at the
    // pose after each step.
    street.runUntil(
        [&] {
            Name now;
            for (const Name pose : {pose::Slash1, pose::Slash2, pose::Slash3, pose::Slash5}) {
                if (brain.hasPose(pose)) now = pose;
            }
            // A pose is noted when it comes on, not while it lasts. Slash2, a gap and Slash2 again
            // give two entries, because the gap resets what is showing.
            if (std::exchange(showing, now) != now && !now.empty()) seen.push_back(now);
            return false;
        },
        seconds);
    return seen;
}

TEST(Attack, SwingsTwiceAndThenKnocksDown) {
    Street street;
    // A list with one entry leaves no choice of swing, so the expected order is fixed: two plain
    // blows of 5 and then the knock-down of 10.
    EnemyBrain& punk = street.putIdle("punk", atSlot, "AIAttack: {attackAnimations: [Slash2]}");
    punk.myState = State::moveToPlayer;
    EXPECT_EQ(posesOver(street, punk, 3.3F), (std::vector{pose::Slash2, pose::Slash2, pose::Slash5}));
    EXPECT_EQ(street.fighterHealth(), 200 - 5 - 5 - 10);
}

TEST(Attack, ABlowNeedsReachAndASlotAndRespectsABlock) {
    struct Case {
        const char* kind;
        Vec2 at;
        Name event;
        bool blocked;
        int damage;
    };
    // At {0, 1} the punk does nothing, since he is close but not at a slot, while the gym rat and
    // the thrower still land their blows from there. At {3, 0} the gym rat is too far away.
    const Case cases[] = {
        {"punk", atSlot, "AttactDamage", false, 5},    {"punk", {-atSlot.x, atSlot.y}, "KnockBack", false, 10},
        {"punk", atSlot, "KnockPlayer", true, 0},      {"punk", {0, 1}, "AttactDamage", false, 0},
        {"gym_rat", {0, 1}, "KnockPlayer", false, 10}, {"gym_rat", {3, 0}, "KnockPlayer", false, 0},
        {"thrower", {0, 1}, "AttactDamage", false, 5}, {"thrower", atSlot, "AttactDamage", true, 0},
    };
    for (const Case& some : cases) {
        SCOPED_TRACE(join(some.kind, " ", some.event));
        Street street;
        EnemyBrain& brain = street.putIdle(some.kind, some.at);
        street.fighter().combat->isBlocking = some.blocked;
        const auto stamina = street.fighter().combat->currentStamina;
        brain.attacks().probe();
        // Calling the event directly judges the blow on the spot, without a swing having to play
        // first.
        brain.object().call(some.event);
        EXPECT_EQ(200 - street.fighterHealth(), some.damage);
        // A blocked thrower staggers; anyone else wears the block down.
        const bool isThrower = brain.object().hasTag(tag::Range);
        EXPECT_EQ(brain.hasPose(pose::TakeDamage1), some.blocked && isThrower);
        EXPECT_EQ(street.fighter().combat->currentStamina < stamina, some.blocked && !isThrower);
    }
}

TEST(Attack, APoseThatCannotBePlayedStillEnds) {
    for (const char* lists :
         {"{attackAnimations: [], knockBackAnimations: []}", "{attackAnimations: [a, b, c, d, e]}"}) {
        Street street;
        EnemyBrain& punk = street.putIdle("punk", {8, 0}, join("AIAttack: ", lists));
        // Whatever this picks from the lists, there is no clip to play for it. The attack must
        // then end by its time limit, or the enemy would stay in the attack state for good.
        punk.AttackStyleAnim = 4;
        punk.isAnimOff = false;
        punk.myState = State::attack;
        EXPECT_NEAR(street.timeUntil([&] { return punk.myState == State::moveToPlayer; }), punk.TimeToStopAttack,
                    0.05F);
    }
}

TEST(Attack, TheRoutineSwingsUntilTheKnockDownIsDue) {
    Street street;
    EnemyBrain& punk = street.putIdle("punk", atSlot,
                                      "AIAttack: {timeIntoAnimationToDamage: 0.1, kbtime: 0.1, "
                                      "attackAnimations: [Slash1], knockBackAnimations: [Slash5]}");
    // The fourth round is back to Slash1, which shows that the knock-down starts the count again.
    for (const Name expected : {pose::Slash1, pose::Slash1, pose::Slash5, pose::Slash1}) {
        punk.StartAttack();
        EXPECT_TRUE(punk.attacks().AnimationPlaying);
        EXPECT_EQ(posesOver(street, punk, 0.5F), std::vector{expected});
        // After each round the flags must be back, or the next StartAttack would begin from a
        // half-finished one.
        EXPECT_TRUE(!punk.attacks().AnimationPlaying && punk.shouldAttack && punk.movement().canMove);
    }
}

TEST(Attack, TheAnswerToAHitComesAFullWaitAfterTheLastOne) {
    Street street;
    EnemyBrain& punk = street.putIdle("punk", atSlot, "AIStateManager: {waitTimeToAttack: 2.5}");
    punk.health().BasicAttackDamage();
    street.run(2);
    punk.health().BasicAttackDamage();
    // The second hit comes two seconds into the first wait, with about 0.8 seconds of it left. The
    // full 2.82 seconds are expected from here, so a new hit replaces the old wait instead of
    // letting it run out.
    EXPECT_NEAR(street.timeUntil([&] { return !punk.isHit; }), 0.32F + 2.5F, 0.06F);
}

TEST(Attack, AComboPlaysThreeBlowsAndOneCutShortLeavesTheEnemyFree) {
    Street street;
    // The cast is not checked, so it holds only as long as the punk's brain is a MeleeBrain.
    auto& punk = static_cast<MeleeBrain&>(street.putIdle("punk", {8, 0}));
    punk.StartComboReference(0.3F);
    EXPECT_EQ(posesOver(street, punk, 2), (std::vector{pose::Slash1, pose::Slash2, pose::Slash3}));
    punk.StartComboReference(0.3F);
    EXPECT_FALSE(punk.movement().canMove);
    // Changing the state drops the second combo while canMove is still off. Hurting the fighter
    // afterwards takes walking up to him, so the flag must have been given back.
    punk.myState = State::moveToPlayer;
    EXPECT_TRUE(street.fighterIsHurtWithin(10));
}

TEST(Kinds, TheBouncerAnswersTheThirdHitThroughAnyPunch) {
    Street street;
    EnemyBrain& bouncer = street.putIdle("bouncer", atSlot);
    for (int hit = 0; hit < 4; ++hit) {
        bouncer.health().BasicAttackDamage();
        street.run(0.45F);
    }
    // Four hits but only three that count: the fourth meets the answer already under way. That
    // answer then costs the fighter 10.
    EXPECT_EQ(bouncer.health().CurrentHealth, bouncer.health().InitialHealth - 30);
    street.run(0.3F);
    EXPECT_EQ(street.fighterHealth(), 190);
}

TEST(Kinds, TheChargingBrawlerComesBackAtARunFromAnyDistance) {
    Street street;
    EnemyBrain& gymRat = street.putIdle("gym_rat", {9, 0});
    gymRat.health().BasicAttackDamage();
    EXPECT_TRUE(street.runUntil([&] { return gymRat.hasPose(pose::Charge); }, 5));
}

TEST(Kinds, TheChargerRunsInFromTheFarRing) {
    Street street;
    street->random().script({0});  // The side of the ring that it is on.
    EnemyBrain& rugby =
        *street.put("rugby", {8, 0}, "AiMovement: {DescideNo: 0}\naiAudiocontroller: none").component<EnemyBrain>();
    ASSERT_TRUE(street.runUntil([&] { return rugby.hasPose(pose::Charge); }, 4));
    // The run has to start from more than 4 units away, not after a walk up to the fighter.
    EXPECT_GT(rugby._distFromPlayer, 4);
    EXPECT_TRUE(street.fighterIsHurtWithin(3));
    street.run(0.5F);
    // Once the run has struck home it makes for the far ring again, ready for another.
    EXPECT_EQ(rugby.movement().DescideNo, ring::far);
}

TEST(Kinds, ATeleporterHitAsItVanishesCanStillBeHurt) {
    Street street;
    EnemyBrain& teleporter =
        *street.put("teleporter", atSlot, "AIAttack: {attacksBeforeKnockBack: 0}").component<EnemyBrain>();
    ASSERT_TRUE(street.runUntil([&] { return !teleporter.health().isEnabled(); }, 5));
    // Its health part is already switched off, but the protection is not on yet. This short gap,
    // 0.1 seconds at most, is the one that the test needs for its hit.
    ASSERT_TRUE(street.runUntil([&] { return !teleporter.health().Invulnarable; }, 0.1F));
    const Vec2 stood = teleporter.object().position();
    teleporter.health().BasicAttackDamage();
    ASSERT_TRUE(teleporter.isHit);
    street.run(0.8F);
    // The hit does not cancel the jump: it still ends up about two units or more away, and then
    // recovers.
    EXPECT_GT(distance(stood, teleporter.object().position()), 1.9F);
    EXPECT_TRUE(street.runUntil([&] { return !teleporter.isHit; }, 2));
}

TEST(Kinds, TheFlierFiresTwoSmallShotsToEachBigOne) {
    Street street;
    const EnemyBrain& flier = *street.put("jetpack", {4, 1.3F}).component<EnemyBrain>();
    // The fourth shot is a small one again, so the round of three repeats.
    EXPECT_EQ(posesOver(street, flier, 15), (std::vector{pose::Slash1, pose::Slash1, pose::Slash2, pose::Slash1}));
}

TEST(Kinds, OneHiddenInTheMiddleOfAWaitCanStartItAgain) {
    Street street;
    auto& longArm = static_cast<AIStateManager&>(street.putIdle("long_arm", {5.5F, 0}));
    longArm.isAnimOff = true;
    // Two steps in each state leave it waiting after its shot, with ishandShot set and CanChange
    // cleared. Hiding it cuts that wait short, and unless the flags were reset it could never
    // shoot again.
    for (const State state : {State::attack, State::moveTopoint}) {
        longArm.myState = state;
        street.step(2);
    }
    ASSERT_TRUE(longArm.ishandShot && !longArm.CanChange);
    longArm.object().hide();
    street.step();
    EXPECT_TRUE(!longArm.ishandShot && longArm.CanChange);
}

TEST(Thrower, ChoosesItsStyleByDistance) {
    const std::tuple<float, int, State> bands[] = {{3.5F, style::normal, State::attack},
                                                   {3.75F, 9, State::attack},
                                                   {4, style::own, State::attack},
                                                   {10, 9, State::moveToPlayer}};
    for (const auto& [gap, expectedStyle, expectedState] : bands) {
        Street street;
        EnemyBrain& thrower = street.putIdle("thrower", {gap, 0});
        // The 9 is a mark that matches no expected choice. Where it is still there afterwards, as
        // at 3.75 and 10, the transition left the style alone.
        thrower.attackStyle = 9;
        thrower.Transition(2);
        street.step();
        EXPECT_EQ(thrower.attackStyle, expectedStyle) << gap;
        EXPECT_EQ(thrower.myState, expectedState) << gap;
    }
}

TEST(Thrower, BothThrowsFindAFighterOnEitherSideUnlessAHitSpoilsThem) {
    for (const float side : {-5.F, 5.F}) {
        for (const float aimed : {0.F, 1.F}) {
            Street street;
            EnemyBrain& thrower = street.putIdle("thrower", {side, 0});
            // The scripted draw picks the throw: 0 gives the quick one, which lands after about
            // 0.9 seconds, and 1 the slow one, at about 2.75.
            street->random().script({aimed});
            thrower.myState = State::attack;
            EXPECT_NEAR(street.timeUntil([&] { return street.fighterHealth() < 200; }), aimed == 0 ? 0.9F : 2.75F,
                        0.15F);
        }
    }
    Street street;
    EnemyBrain& thrower = street.putIdle("thrower", {5, 0});
    street->random().script({0});
    thrower.myState = State::attack;
    // The hit comes at 0.2 seconds, well before the quick throw would land. It costs the thrower
    // no health, but it spoils the throw, and the three seconds that follow would be long enough
    // for either kind to arrive.
    street.run(0.2F);
    thrower.health().BasicAttackDamage();
    EXPECT_EQ(thrower.health().CurrentHealth, thrower.health().InitialHealth);
    EXPECT_FALSE(street.fighterIsHurtWithin(3));
}

}  // namespace
