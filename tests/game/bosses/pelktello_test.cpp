/*
 * Tests Pelktello in one small arena with a fighter, a press that makes his minions, points to fly
 * to and a watcher that ends the fight. He starts idle, so most tests hand him over with
 * attackFrom(), which sets his distance and health and then starts his attack. takeOff() brings
 * him into the air, and removeMinions() clears a wave and waits for the next. Several tests run
 * all their cases in the same stage, so they put back his state, the fighter's place or a held
 * button between rounds.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "game/bosses/zoem_pelktello/pelktello_arena.h"
#include "game/bosses/zoem_pelktello/pelktello_brain.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/shots/homing_marker.h"
#include "support/tiny_game.h"

namespace game {
namespace {

using namespace engine;

// Blockers and Vent share one place at x 30, away from the fighting, so one move puts him into
// both. Of the escape points, A and B lie to the right of the fighter and C to the left. The press
// stands at x 60 so that its minions need long to arrive.
constexpr const char* arena = R"(
  - {name: SpawnPoint, at: [10, -3]}
  - {name: radiusPoint, at: [10, -5]}
  - {name: Blockers, layer: Hazard, at: [30, -3], Collider: {size: [2, 8], trigger: true}}
  - {name: Vent, layer: Hazard, at: [30, -3], Collider: {size: [2, 8], trigger: true}, PelktelloPowerUp: {}}
  - name: Points
    children: [{name: Fly, at: [17, -2]}, {name: A, at: [14, -2]}, {name: B, at: [16, -2]}, {name: C, at: [6, -2]}]
  - name: Press
    at: [60, -3]
    VosktoidSpawn: {Vosktoid1: enemies/minion, Vosktoid2: enemies/minion, Vosktoid3: enemies/minion}
  - {name: Watcher, PelkDeath: {Boss: Pelktello, VosktoidSpawn: Press, vic: Victory Banner, GateTonext: Gate}}
  - name: Pelktello
    extends: bosses/pelktello/pelktello
    at: [16, -3]
    PelktelloHealthManager: {AttackDamage: 10}
    PelktelloAIStateManager:
      {myState: idle, Vosktoid: Press, PointManager: Points, FlyPoint: Fly,
       EscapePoint1: A, EscapePoint2: B, EscapePoint3: C})";

/// He stands idle, six units from the fighter; his minions come from too far away to join in.
class Pelktello : public testing::Test, public testing_support::TinyGame {
protected:
    void SetUp() override { begin(1, arena); }

    ObjectRef boss() { return find("Pelktello"); }
    PelktelloAIStateManager& brain() { return get<PelktelloAIStateManager>("Pelktello"); }
    PelktelloHealthManager& health() { return get<PelktelloHealthManager>("Pelktello"); }
    VosktoidSpawn& press() { return get<VosktoidSpawn>("Press"); }
    bool shows(Name pose) { return brain().hasPose(pose); }

    // A negative gap puts him to the left of the fighter. One frame runs between the move and the
    // attack, so that he can take in his new place before he has to choose a move.
    void attackFrom(float gap, int healthLeft) {
        boss()->setPosition(body(0)->position() + Vec2{gap, 0});
        health().CurrentHealth = healthLeft;
        step();
        brain().isAnimOff = true;
        brain()._canAttack = true;
        brain().myState = State::attack;
    }
    void landHits(int count) {
        for (int hit = 0; hit < count; ++hit) {
            health().BasicAttackDamage();
            run(0.35F);
        }
    }
    // With 200 health and CanTrow off he flies instead of shooting, and 1.5 seconds are enough for
    // him to reach his hovering place.
    void takeOff() {
        brain().CanTrow = false;
        attackFrom(4, 200);
        run(1.5F);
    }
    void removeMinions() {
        for (const ObjectRef minion : world().findAllByTag(tag::Vosktoid)) minion.remove();
        // A wave of three comes in one by one and needs about 1.1 seconds, so it is complete when
        // this returns.
        run(1.2F);
    }
};

TEST_F(Pelktello, HisSwingDependsOnHisHealthAndTheHitsHeHasTaken) {
    struct Case {
        int health, hits, swings, whim;
        Name swing;
    };
    const Name light = pose::Slash1;
    const Name heavy = pose::Slash2;
    // The hits needed for the heavy swing fall with his health: five at 500, four from 499 down to
    // 400, three from 399 down to 250. Below 250 the random draw decides, 0 for light and 1 for
    // heavy. Two earlier swings make the next one heavy in any case. Above 249 the draw is set
    // against the expected swing, which shows that it has no say there.
    for (const Case& is : {Case{500, 4, 0, 1, light}, Case{500, 5, 0, 0, heavy}, Case{499, 4, 0, 0, heavy},
                           Case{400, 3, 0, 1, light}, Case{399, 3, 0, 0, heavy}, Case{250, 2, 0, 1, light},
                           Case{249, 3, 0, 0, light}, Case{249, 0, 0, 1, heavy}, Case{500, 0, 2, 0, heavy}}) {
        // The last case may have left him in mid swing, so his state and his swing poses are
        // cleared first.
        brain().myState = State::idle;
        brain().clearSlashes();
        attackFrom(1.5F, is.health);
        brain().noOfHits = is.hits;
        brain().attacks().attackCount = is.swings;
        world().random().script({static_cast<float>(is.whim)});
        step();
        EXPECT_TRUE(shows(is.swing)) << is.health << " health, " << is.hits << " hits";
    }
}

TEST_F(Pelktello, HeFallsBackAfterTheSlamWhichHitsDoNotStopButABlockDoes) {
    for (const bool blocks : {true, false}) {
        blocks ? hold(0, Action::Block) : letGo(0, Action::Block);
        attackFrom(1.5F, 500);
        // Two swings already count, so the next one is the slam.
        brain().attacks().attackCount = 2;
        run(0.2F);
        // This hit lands while the slam is under way and must not keep it from hurting the
        // fighter.
        if (!blocks) health().BasicAttackDamage();
        run(1.2F);
        EXPECT_EQ(fighter().health->CurrentHealth < 200, !blocks);
        // The retreat is followed in the blocked round alone: he has to get more than 4 units away
        // and then clear HasMovedToPlayer.
        if (!blocks) continue;
        EXPECT_TRUE(runUntil([&] { return brain()._distFromPlayer > 4; }, 2));
        EXPECT_TRUE(runUntil([&] { return !brain().HasMovedToPlayer; }, 2));
    }
}

TEST_F(Pelktello, OnlyFrom300DownDoesHeShootAndKeepAMinion) {
    // One point above the limit he goes back to walking and the press stays idle.
    attackFrom(6, 301);
    step(3);
    EXPECT_EQ(brain().myState, State::moveToPlayer);
    EXPECT_TRUE(press().waveIsGone());

    brain().myState = State::idle;
    attackFrom(6, 300);
    // The draws are fixed so that this attack is his shot and not another move.
    world().random().script({0, 0, 0, 0});
    ASSERT_TRUE(runUntil([&] { return shows(pose::Slash3); }, 0.1F));
    run(1.18F);
    int blades = 0;
    world().each<Target>([&](const Target& /*revving*/) { ++blades; });
    EXPECT_EQ(blades, 5);
    run(2);
    EXPECT_LT(fighter().health->CurrentHealth, 200);
    // Removing the minion brings exactly one new one, so he keeps a single helper while he is on
    // the ground.
    removeMinions();
    EXPECT_EQ(world().findAllByTag(tag::Vosktoid).size(), 1U);
    EXPECT_FALSE(brain().CanTrow);
}

TEST_F(Pelktello, HisShotsHitAFighterWhoStaysAndMissOneWhoStepsAside) {
    for (const bool stepsAside : {true, false}) {
        // The draw picks the shot: 0 gives the revving blades and 1 the falling wreck.
        for (const auto& [draw, warning] : {std::pair{0.F, "Revving Blade(Clone)"}, {1.F, "Falling Wreck(Clone)"}}) {
            brain().myState = State::idle;
            body(0)->setPosition({10, -3});
            attackFrom(-6, 300);
            brain().CanTrow = true;
            brain().attackStyle = 3;
            world().random().script({draw});
            step();
            // He goes back to idle after one frame, so a single attack is tested and no second one
            // can hurt the fighter.
            brain().myState = State::idle;
            // Damage from earlier rounds stays, so the comparison is with the health just before
            // this shot.
            const int before = fighter().health->CurrentHealth;
            ASSERT_TRUE(runUntil([&, name = Name(warning)] { return bool(world().findByName(name)); }, 3));
            run(0.25F);
            // The fighter starts to move a quarter of a second after the warning appears.
            if (stepsAside) hold(0, Action::Vertical);
            run(4);
            letGo(0, Action::Vertical);
            removeMinions();
            EXPECT_EQ(fighter().health->CurrentHealth == before, stepsAside) << warning;
        }
    }
}

TEST_F(Pelktello, HeHoversThroughThreeWavesAndThenMovesOnAfterEveryThirdHit) {
    takeOff();
    // He has taken the x of Fly, 17, but hovers at y -3 and not at the point's -2.
    EXPECT_EQ(boss()->position(), Vec2(17, -3));
    EXPECT_TRUE(boss().child("FlyShadow").isActive());
    EXPECT_EQ(brain().NoOfSpawn, 0) << "the minion from the ground comes first";
    // The first round removes the minion from the ground and the next three remove a wave each.
    // Three new minions stand there after every round, and the flag must still be false when each
    // begins.
    for (int wave = 0; wave < 4; ++wave) {
        EXPECT_FALSE(brain().isVosktoidDead);
        removeMinions();
        EXPECT_EQ(world().findAllByTag(tag::Vosktoid).size(), 3U);
    }
    // From now on three hits send him to the next point, and after C he starts again at A. The
    // minions that are left do not hold him back.
    for (const char* point : {"Points/A", "Points/B", "Points/C", "Points/A"}) {
        run(1);
        EXPECT_EQ(boss()->position(), find(point)->position()) << point;
        landHits(3);
    }
}

TEST_F(Pelktello, HeHangsStillDuringAPause) {
    takeOff();
    // The point is moved while he hovers, so he would have a reason to move if time were running.
    find("Points/Fly")->setPosition({5, -3});
    timeScale() = 0;
    step(30);
    EXPECT_EQ(boss()->position(), Vec2(17, -3));
}

TEST_F(Pelktello, EveryBlowChipsHimAndItTakesOneMoreToFinishHim) {
    takeOff();
    health().CurrentHealth = 20;
    health().BasicAttackDamage();
    // A blow in the air costs 15, so 20 becomes 5, and the next blow stops at 0 and not below it.
    EXPECT_EQ(health().CurrentHealth, 5);
    EXPECT_TRUE(shows(pose::DamageFly));
    health().BasicAttackDamage();
    EXPECT_EQ(health().CurrentHealth, 0);
    // Three seconds at zero health do not remove him; it takes the further blow below.
    run(3);
    ASSERT_TRUE(boss());

    health().pickup = {};
    health().BasicAttackDamage();
    run(1.7F);
    EXPECT_FALSE(boss()) << "a missing pickup must not keep him in the stage";
    // The banner waits for his minions as well, and the gate follows it within a second.
    EXPECT_FALSE(find("Victory Banner").isActive());
    removeMinions();
    EXPECT_TRUE(find("Victory Banner").isActive());
    EXPECT_TRUE(runUntil([&] { return find("Gate").isActive(); }, 1));
}

TEST_F(Pelktello, HeOutlastsAFighterWhoIsRemovedInMidSwing) {
    attackFrom(1.5F, 500);
    run(0.2F);
    ASSERT_TRUE(shows(pose::Slash1));
    body(0).remove();
    run(1);
    // He is sent after a fighter who no longer exists, and for three seconds he must not move at
    // all.
    brain().myState = State::moveToPlayer;
    const Vec2 stood = boss()->position();
    run(3);
    EXPECT_EQ(boss()->position(), stood);
}

TEST_F(Pelktello, BlockersTurnHimBackAndTheVentNoticesHim) {
    brain().movement().DescideNo = 1;
    // This place lies inside both triggers. Blockers send him back to moveToPlayer and set
    // DescideNo from 1 to 0, while the vent sets CanPowerUp.
    boss()->setPosition({30, -3});
    step(3);
    EXPECT_EQ(brain().myState, State::moveToPlayer);
    EXPECT_EQ(brain().movement().DescideNo, 0);
    EXPECT_TRUE(get<PelktelloPowerUp>("Vent").CanPowerUp);
}

TEST_F(Pelktello, HealingStopsAt200AndTakesNothingAway) {
    // A heal adds 20 and stops at 200, so 170 becomes 190 and 190 becomes 200. At 400 he is above
    // the limit already and keeps what he has.
    for (const auto& [before, after] : {std::pair{170, 190}, {190, 200}, {400, 400}}) {
        health().CurrentHealth = before;
        brain().myState = State::Heal;
        EXPECT_TRUE(runUntil([&] { return brain().myState != State::Heal; }, 1.8F));
        EXPECT_EQ(health().CurrentHealth, after);
        brain().myState = State::idle;
        run(1.1F);
    }
}

}  // namespace
}  // namespace game
