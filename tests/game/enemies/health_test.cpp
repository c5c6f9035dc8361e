/*
 * Calls the methods of the enemies' health component directly, with no punch from a fighter, and
 * watches what follows: health lost, pose, recovery, block, death, drop and return. Each test or
 * table row has its own Street, and the text given to put or putIdle sets fields of the enemy. The
 * loss shows at once, while recovery and removal need the street to run. The gaps between hits
 * therefore matter, as one that comes during a reaction costs nothing.
 */
#include "street.h"

namespace {

using namespace engine;
using namespace game;
using testing_support::Street;

aiHealthManager& healthOf(const EnemyBrain& brain) { return *brain.sibling<aiHealthManager>(); }

TEST(EnemyHealth, EachCallCostsAndShowsWhatTheKindSays) {
    using Call = void (aiHealthManager::*)();
    struct Case {
        const char* flags;
        Call call;
        int loss;
        Name pose;
        float recovery;
    };
    const Call basic = &aiHealthManager::BasicAttackDamage;
    const Call knock = &aiHealthManager::KnockBackAttack;
    const Call special = &aiHealthManager::SpecialAttack;
    // A stumbler loses 15 to a special attack instead of 100. With TakeKBDamage a knock costs the
    // basic 10 and not the 15 set for it, and a special attack costs 110, the basic 10 on top of
    // the usual 100.
    const Case cases[] = {
        {"", basic, 10, pose::TakeDamage3, 0.35F},
        {"", knock, 15, pose::KnockBack, 2.57F},
        {"", special, 100, pose::KnockBack, 2.57F},
        {"canStumble: true", knock, 15, pose::Stumble, 1.46F},
        {"canStumble: true", special, 15, pose::Stumble, 1.46F},
        {"TakeKBDamage: true", knock, 10, pose::TakeDamage3, 0.35F},
        {"TakeKBDamage: true", special, 110, pose::TakeDamage3, 0.35F},
    };
    for (const Case& some : cases) {
        SCOPED_TRACE(join(some.flags, " ", some.loss));
        Street street;
        // With 200 health even the loss of 110 leaves the punk alive to recover, and a single
        // entry in damNumber makes its pose certain.
        EnemyBrain& punk =
            street.putIdle("punk", {8, 0},
                           join("aiHealthManager: {InitialHealth: 200, KnockBackAttackDamage: 15, damTime: 0.25, "
                                "KnockbackTime: 1.2, GetupTime: 1.16, damNumber: [TakeDamage3], ",
                                some.flags, "}"));
        (healthOf(punk).*some.call)();
        healthOf(punk).BasicAttackDamage();
        EXPECT_EQ(200 - punk.health().CurrentHealth, some.loss) << "the second hit only flashes";
        EXPECT_TRUE(punk.hasPose(some.pose));
        EXPECT_NEAR(street.timeUntil([&] { return punk.attacks().attack; }), some.recovery, 0.05F);
    }
}

TEST(EnemyHealth, TheBruiserBlocksForASecondAfterItsThirdHit) {
    Street street;
    EnemyBrain& bruiser = street.putIdle("bruiser", {8, 0});
    for (int hit = 0; hit < 3; ++hit) {
        // The pause lets the reaction to the last hit pass, so that all three count.
        street.run(0.4F);
        bruiser.health().BasicAttackDamage();
    }
    street.step();
    EXPECT_TRUE(bruiser.health().isGuarding());
    EXPECT_NEAR(street.timeUntil([&] { return !bruiser.hasPose(pose::Block); }), 1, 0.05F);
    street.run(0.35F);
    EXPECT_EQ(bruiser.attackStyle, style::combo);
}

TEST(EnemyHealth, ABruiserBeatenByItsThirdHitDoesNotBlock) {
    Street street;
    // Three hits of 10 use up the 30, so the hit that would raise the guard is the one that kills.
    EnemyHealth& health = street.putIdle("bruiser", {8, 0}, "aiHealthManager: {InitialHealth: 30}").health();
    for (int hit = 0; hit < 3; ++hit) {
        street.run(0.4F);
        health.BasicAttackDamage();
    }
    ASSERT_TRUE(health.isdead);
    EXPECT_FALSE(street.runUntil([&] { return health.isGuarding(); }, 2));
}

TEST(EnemyHealth, ReactionsRunTheirCourseWithoutPosesOrHitWords) {
    Street street;
    EnemyBrain& punk = street.putIdle("punk", {8, 0}, "aiHealthManager: {damNumber: [], popUpNumber: []}");
    for (const auto call : {&aiHealthManager::BasicAttackDamage, &aiHealthManager::KnockBackAttack}) {
        (healthOf(punk).*call)();
        ASSERT_FALSE(punk.isEnabled());
        ASSERT_TRUE(street.runUntil([&] { return punk.isEnabled(); }, 3));
    }
    // The special attack comes last because the punk does not get up from it.
    healthOf(punk).SpecialAttack();
    EXPECT_TRUE(street.runUntil([&] { return !punk.object().isActive(); }, 3));
}

TEST(EnemyHealth, ABeatenEnemyDropsOnceAndComesBackReadyToFight) {
    for (const char* kind : {"punk", "jetpack"}) {
        SCOPED_TRACE(kind);
        Street street;
        const ObjectRef enemy =
            street.put(kind, {5, 1}, "aiHealthManager: {CanDrop: true, MaxHealth: 80, bigpickup: enemies/body}");
        auto& health = *enemy.component<aiHealthManager>();
        street.run(0.7F);
        health.CurrentHealth = 10;
        health.Invulnarable = false;
        health.BasicAttackDamage();
        street.run(2.3F);
        ASSERT_TRUE(enemy.isActive());
        // The draw is scripted only now, shortly before the drop, so that nothing earlier can use
        // it up.
        street->random().script({1});
        street.run(0.1F);
        EXPECT_FALSE(enemy.isActive());
        EXPECT_TRUE(health.Pickup);
        EXPECT_EQ(health.CurrentHealth, 80);

        enemy.show();
        health.brain().setEnabled(true);
        health.movement().setEnabled(true);
        health.attacks().attack = true;
        street.step();
        EXPECT_NE(enemy.component<Animator>()->clipName(), Name("knock_back"));
        EXPECT_TRUE(enemy.child(named::POPUP).component<Animator>()->clipName().empty());
        street.run(2);
        EXPECT_TRUE(street.fighterIsHurtWithin(12));
    }
}

TEST(EnemyHealth, WeakeningHoldsBeforeTheStartAndNeverKills) {
    Street street;
    EnemyHealth& health = *street.put("punk", {9, 0}, "aiHealthManager: {InitialHealth: 50}").component<EnemyHealth>();
    health.weaken(30);
    // The step runs the start, which must not put the 50 back: 50 less 30 is 20. The second call
    // would give -10 and stops at 1.
    street.step();
    EXPECT_EQ(health.CurrentHealth, 20);
    health.weaken(30);
    EXPECT_EQ(health.CurrentHealth, 1);
}

TEST(EnemyHealth, TheThrowerGetsUpWithTwentyUnlessTheFallKillsIt) {
    // A knock costs 10. From 15 that leaves 5, which is raised to 20; from 10 it leaves nothing,
    // and the dead are not raised.
    for (const auto& [before, after] : {std::pair{50, 40}, {15, 20}, {10, 0}}) {
        Street street;
        // The reference turns false if the thrower is taken away, which the check below counts as
        // zero health.
        const Ref<EnemyHealth> health = street.putIdle("thrower", {8, 0}).health();
        health->CurrentHealth = before;
        health->KnockBackAttack();
        street.run(3.3F);
        EXPECT_EQ(health ? health->CurrentHealth : 0, after);
    }
}

TEST(EnemyParts, AnIncompleteEnemyIsReportedAndTakenAway) {
    Street street;
    const ObjectRef broken = street.put("punk", {3, 0}, "AiMovement: none");
    street.run(1.5F);
    EXPECT_FALSE(broken);
    // One warning in a second and a half means that the missing part is reported once and not on
    // every step.
    EXPECT_EQ(street.takeWarnings().size(), 1U);
}

}  // namespace
