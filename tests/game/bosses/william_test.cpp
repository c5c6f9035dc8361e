/*
 * Checks the William fight piece by piece in a tiny scene, and the doorman in a scene of his own.
 * The William tests share a fixture that places him, two spawn points, the bouncers' manager and
 * the victory objects, and then steer him by writing his state, health and flags directly before
 * running the game for a while. They cover his calls for bouncers, his beam and swings, falling,
 * healing and dying, and the way in which his two bouncers share the attack. Many expectations are
 * time windows, so a changed duration in the game can break them.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "game/bosses/william_eddy/bouncers/bouncer_pacing.h"
#include "game/bosses/william_eddy/bouncers/doorman.h"
#include "game/bosses/william_eddy/movement.h"
#include "game/bosses/william_eddy/william/william_brain.h"
#include "game/bosses/william_eddy/william/william_health.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/street/street_brain.h"
#include "support/tiny_game.h"

namespace {

using namespace engine;
using namespace game;

class William : public testing::Test {
protected:
    /// He stands too far away to notice anybody.
    void begin(int players = 1, const std::string& overrides = "") {
        // The overrides are pasted into William's own entry, right after his position, so a text
        // that is not empty has to begin with a comma.
        game.begin(players, "[{name: William, extends: bosses/william, at: [16, -3]" + overrides + R"(},
            {tag: SpawnPoint1, at: [9, -2]}, {tag: SpawnPoint2, at: [17, -2]}, {name: Security, EnemyManager: {}},
            {williamDorvDeath: {Boss: William, vic: Victory Banner, GateTonext: Gate}}])");
    }
    WilliamAIStateManager& brain() { return game.get<WilliamAIStateManager>("William"); }
    WiliamaiHealthManager& health() { return game.get<WiliamaiHealthManager>("William"); }
    bool isVisible() { return game.get<Sprite>("William").isEnabled(); }
    bool reaches(State state, float seconds = 4) {
        return game.runUntil([&] { return brain().myState == state; }, seconds);
    }
    bool shows(Name pose, float seconds = 4) {
        return game.runUntil([&] { return brain().hasPose(pose); }, seconds);
    }
    int fighterHealth(int player = 0) { return game.fighter(player).health->CurrentHealth; }
    // Marking the first call as served makes 150 health trigger the second one, and that is the
    // call which brings two bouncers instead of one. He has vanished when this returns true.
    bool callsBothBouncers() {
        brain().HasReached200 = true;
        health().CurrentHealth = 150;
        brain().summonIfDue();
        return reaches(State::teleport);
    }
    // Lets a test lower his health without sending him off to call for help.
    void skipSummons() { brain().HasReached200 = brain().HasReached150 = brain().HasReached100 = true; }

    testing_support::TinyGame game;
};

TEST_F(William, ServesEveryCallThatOneBlowTookHimPastInTurn) {
    begin();
    // One drop to 90 passes the marks at 200, 150 and 100 together, so three calls are owed. They
    // must come one after another: the first with one bouncer, the second with two.
    health().CurrentHealth = 90;
    brain().myState = State::moveToPlayer;
    for (const bool two : {false, true}) {
        ASSERT_TRUE(reaches(State::teleport));
        EXPECT_TRUE(brain().BouncerHolder1);
        EXPECT_EQ(static_cast<bool>(brain().BouncerHolder2), two);
        game.run(3);
        // While he is away a blow must neither hurt him nor bring him back into view.
        health().BasicAttackDamage();
        EXPECT_EQ(health().CurrentHealth, 90);
        EXPECT_FALSE(isVisible());

        // After the first call this was the sole bouncer, so he reappears. After the second he
        // stays hidden until the other one is gone too.
        brain().BouncerHolder1.remove();
        game.step(2);
        EXPECT_EQ(isVisible(), !two);
        brain().BouncerHolder2.remove();
        ASSERT_TRUE(reaches(State::spawnEnemy));
    }
    ASSERT_TRUE(reaches(State::moveToPlayer));
    // The third call also brings both bouncers, but this time he fights on beside them, and no
    // fourth call follows.
    EXPECT_TRUE(brain().BouncerHolder1 && brain().BouncerHolder2 && isVisible());
    EXPECT_FALSE(reaches(State::spawnEnemy));
}

TEST_F(William, GoesBackToTheFightIfNoCallIsDue) {
    begin();
    brain().myState = State::spawnEnemy;
    EXPECT_TRUE(reaches(State::moveToPlayer));
    EXPECT_FALSE(brain().BouncerHolder1);
}

TEST_F(William, DoesNotStayInvisibleWhenNobodyAnswersHisCall) {
    begin();
    // With nobody to send for, the call has no bouncer whose end could bring him back, so he has
    // to return by himself.
    brain().Bouncer1 = {};
    health().CurrentHealth = 200;
    brain().summonIfDue();
    ASSERT_TRUE(reaches(State::moveToPlayer));
    EXPECT_TRUE(isVisible());
}

TEST_F(William, HisBeamFellsWhoeverStaysInItsLane) {
    begin(2);
    game.body(0)->setPosition({10, -3});
    game.body(1)->setPosition({8, -3});
    // The fighters stand in his lane until the beam pose shows. Moving one of them aside after
    // that proves that the lane is judged when the beam strikes, not when he takes aim.
    ASSERT_TRUE(shows(pose::Slash2));
    const int full = fighterHealth();
    game.body(0)->setPosition({10, -1.6F});  // Near the line along which he sights.
    game.run(2);
    EXPECT_EQ(fighterHealth(0), full);
    EXPECT_EQ(fighterHealth(1), full - game.fighter(1).health->KnockBackAttackDamage);
}

TEST_F(William, AFighterWhomHeSightsDirectlyFallsEvenAfterLeavingTheLane) {
    // The override puts fighters on the layer that his sighting looks for, so the one on his line
    // is picked out in person and stepping aside no longer helps.
    begin(1, ", WilliamAIAttack: {targetlayer: [Fighter]}");
    game.body(0)->setPosition({8.5F, -1.5F});  // On the line along which he sights.
    brain().movement().DescideNo = WilliamAiMovement::farRing;
    brain().myState = State::moveToPlayer;
    ASSERT_TRUE(shows(pose::Slash2));
    game.body(0)->setPosition({8.5F, -4.4F});
    // The beam lands between 0.9 and 1.1 seconds after the pose was seen.
    game.run(0.9F);
    EXPECT_EQ(fighterHealth(), 200);
    game.run(0.2F);
    EXPECT_LT(fighterHealth(), 200);
}

TEST_F(William, TurnsToHisBeamEveryThirdTimeThatHeIsLeftStanding) {
    begin();
    game.body(0)->setPosition({14.7F, -3});
    for (const int ring : {WilliamAiMovement::nearRing, WilliamAiMovement::nearRing, WilliamAiMovement::farRing}) {
        ASSERT_TRUE(game.runUntil([&] { return brain().myState == State::attack && !brain().isAnimOff; }, 4));
        // The steps add up: the fighter stands at 12.7, then 10.7, then 8.7. Leaving in mid-swing
        // makes the blow miss, and the third miss in a row sends him to the far ring, from which
        // he uses the beam.
        game.body(0)->translate({-2, 0});
        ASSERT_TRUE(reaches(State::moveToPlayer));
        EXPECT_EQ(brain().movement().DescideNo, ring);
    }
    EXPECT_EQ(fighterHealth(), 200);
}

TEST_F(William, SwingsOnThroughHitsAndSurvivesLosingHisTarget) {
    begin(2);
    game.body(0)->setPosition({14.7F, -3});
    // The scripted draw fixes his choice of swing, so that the test can wait for Slash1.
    game->random().script({0});
    ASSERT_TRUE(shows(pose::Slash1));
    health().BasicAttackDamage();
    health().BasicAttackDamage();
    EXPECT_EQ(health().CurrentHealth, health().InitialHealth - 2 * health().AttackDamage);
    EXPECT_TRUE(brain().hasPose(pose::Slash1));

    // His target disappears in the middle of the swing, and he has to turn to the second fighter
    // instead.
    game.body(0).remove();
    EXPECT_TRUE(game.runUntil([&] { return fighterHealth(1) < 200; }, 15));
}

TEST_F(William, GetsUpWithTwentyButNotFromAKillingKnockDown) {
    begin();
    skipSummons();
    health().CurrentHealth = 25;
    // The knock-down takes 10 and leaves 15. The blow two seconds later finds him on the floor and
    // takes nothing, and getting up lifts him to 20.
    health().KnockBackAttack();
    game.run(2);
    health().BasicAttackDamage();
    EXPECT_EQ(health().CurrentHealth, 15);
    game.run(0.5F);
    EXPECT_EQ(health().CurrentHealth, 20);

    // Here the fall itself takes the last 10, so he must not get up with 20. The gift appears
    // about 2.3 seconds after the blow, then he vanishes and the banner shows, and the gate
    // follows later still.
    health().CurrentHealth = 10;
    health().KnockBackAttack();
    const double struck = game->clock().time();
    ASSERT_TRUE(game.runUntil([&] { return static_cast<bool>(health().Pickup); }, 3));
    EXPECT_NEAR(game->clock().time() - struck, 2.3, 0.05);
    EXPECT_FALSE(game.find("Victory Banner").isActive());
    game.run(0.2F);
    EXPECT_FALSE(game.find("William"));
    EXPECT_TRUE(game.find("Victory Banner").isActive());
    EXPECT_FALSE(game.find("Gate").isActive());
    game.run(2.2F);
    EXPECT_TRUE(game.find("Gate").isActive());
}

TEST_F(William, StaysOnTheFloorAlthoughHisBrainRunsOn) {
    begin(1, ", WilliamAIStateManager: {myState: movetoPlayer}");
    health().KnockBackAttack();
    game.run(1.5F);
    // The brain has moved on from the knock-back pose by now, yet the animator must still show him
    // lying down.
    EXPECT_FALSE(brain().hasPose(pose::KnockBack));
    EXPECT_EQ(game.get<Animator>("William").clipName(), Name("floored"));
}

TEST_F(William, LeavesOneGiftHoweverOftenHeIsFinishedOff) {
    begin();
    skipSummons();
    health().damNumber.clear();
    health().CurrentHealth = 0;
    health().Death();
    health().Death();
    ASSERT_TRUE(game.runUntil([&] { return static_cast<bool>(health().Pickup); }, 3));
    // The name is read before the gift is removed, so that anything found under it afterwards must
    // be a second gift.
    const Name gift = health().Pickup->name();
    health().Pickup.remove();
    game.run(0.2F);
    EXPECT_FALSE(game->findByName(gift));
}

TEST_F(William, HealsAfterAPatrol) {
    begin(1, ", WilliamAIStateManager: {myState: patrol}, WilliamAiMovement: {NoOfpatrolReached: 2}");
    ASSERT_TRUE(reaches(State::Heal));
    ASSERT_TRUE(reaches(State::patrol));
    // Healing goes beyond the health he started with, and it happens once: the last check sees no
    // second Heal state.
    EXPECT_EQ(health().CurrentHealth, health().InitialHealth + 20);
    EXPECT_FALSE(reaches(State::Heal));
}

TEST_F(William, HisBouncersMakeAnEntranceAndThenTakeTurns) {
    begin();
    ASSERT_TRUE(callsBothBouncers());
    AIStateManager& nearer = *brain().BouncerHolder1.component<AIStateManager>();
    AIStateManager& farther = *brain().BouncerHolder2.component<AIStateManager>();
    game.run(1.3F);
    EXPECT_TRUE(nearer.hasPose(pose::ready));
    EXPECT_EQ(nearer.object().position(), Vec2(9, -2));

    // Both ask to attack in the same frame. The nearer one gets the manager, while the other is
    // left without it and cannot be hurt until its turn comes about a second later.
    nearer.myState = farther.myState = State::attack;
    game.step();
    EXPECT_TRUE(nearer.enemyManager);
    EXPECT_TRUE(!farther.enemyManager && farther.health().Invulnarable);
    game.run(1.1F);
    EXPECT_TRUE(farther.enemyManager);

    nearer.myState = State::Hit;
    // Run by hand, so that the manager sees the Hit state at once. It swaps the rings of the two
    // bouncers and takes the turn from the one that was hit.
    game.get<EnemyManager>("Security").onFrame();
    EXPECT_EQ(nearer.movement().DescideNo, ring::far);
    EXPECT_EQ(farther.movement().DescideNo, ring::near);
    EXPECT_FALSE(nearer.enemyManager);

    farther.object().remove();
    game.step(2);
    EXPECT_TRUE(nearer.enemyManager);
    game.run(3);  // The swap ends with one of its bouncers gone.
}

TEST_F(William, ABouncerBeatenWhileSentBackCannotBeHitAgain) {
    begin();
    ASSERT_TRUE(callsBothBouncers());
    game.run(0.2F);
    EnemyBrain& farther = *brain().BouncerHolder2.component<EnemyBrain>();
    brain().BouncerHolder1.component<EnemyBrain>()->myState = farther.myState = State::attack;
    game.step();
    ASSERT_TRUE(farther.health().Invulnarable);
    // It is beaten while the wait still protects it. When that wait runs out, 1.1 seconds later,
    // its end must not make a dead bouncer vulnerable again.
    farther.myState = State::death;
    farther.health().CurrentHealth = 0;
    farther.health().Death();
    game.run(1.1F);
    EXPECT_TRUE(farther.health().Invulnarable);
}

TEST(Doorman, ThrowsOutAFighterOnlyWhileUnhurtAndCallsAPairOnTheTestKey) {
    testing_support::TinyGame game;
    game.begin(1, R"([{name: Doorman, extends: bosses/doorman, at: [14, -3], AIStateManager: {myState: idle}},
                      {name: EnemySpawner, at: [20, -2]}])");
    // Puts the fighter half a unit from the doorman for a moment, then far away, so that the three
    // seconds show the cost of that one contact.
    const auto healthAfterBumping = [&] {
        game.body(0)->setPosition({13.5F, -3});
        game.run(0.1F);
        game.body(0)->setPosition({4, -3});
        game.run(3);
        return game.fighter().health->CurrentHealth;
    };
    const int thrownOut = healthAfterBumping();
    EXPECT_LT(thrownOut, 200);
    game.get<EnemyHealth>("Doorman").CurrentHealth = 99;
    EXPECT_EQ(healthAfterBumping(), thrownOut);

    game.timeScale() = 0;  // However long the pause, one pair comes.
    for (const bool down : {true, false, true, false}) {
        game->input().devices().setKey(*keyNamed("b"), down);
        game.step(3);
    }
    game.timeScale() = 1;
    game.step(2);
    // The three are the doorman and one pair, although the key went down twice during the pause.
    EXPECT_EQ(game->findAllByTag(tag::Enemy).size(), 3U);
    EXPECT_EQ(game.get<Level1BossScript>("Doorman").Bouncer2->position(), Vec2(20, -2));
}

}  // namespace
