// The Landlord's bodies and the end of his fight, each on its own.
#include "engine/animation/animator.h"
#include "engine/core/scheduler.h"
#include "engine/figure/figure.h"
#include "game/bosses/final/landlord_senses.h"
#include "game/enemies/enemy_parts.h"
#include "support/tiny_game.h"

namespace {

using namespace engine;
using game::State;

/// An empty stage with fighter 1 at (30, -3), fighter 2 far off, and one body, "Boss", that has started and is idle.
class Roof : public testing_support::TinyGame {
public:
    // The fields are placed inside the boss entry after a comma, so they need no leading one, and
    // others follows as further list entries. The boss is created inactive so that the fighters
    // can be put in place before he starts.
    Roof(const std::string& form, const std::string& fields = "", const std::string& others = "", int players = 1) {
        begin(players, "[{name: SpawnPoint, at: [30, -3]}, {name: Boss, extends: bosses/landlord/" + form +
                           ", at: [32, -3], active: false, " + fields + "}, " + others + "]");
        body(0)->setPosition({30, -3});
        if (players == 2) body(1)->setPosition({24, -3});
        // He starts here, after the fighters have been moved, so his first look at the stage finds
        // them at their final places.
        find("Boss").show();
        brain().myState = State::idle;
        get<Animator>("Boss").set(game::pose::TakeDamage3, false);
        // The wait lets his start run its course, so a test begins with a body at rest. Time-based
        // checks count from the end of it.
        run(1.1F);
    }

    game::EnemyBrain& brain() { return get<game::EnemyBrain>("Boss"); }
    game::EnemyHealth& health() { return get<game::EnemyHealth>("Boss"); }
    game::EnemyAttack& attacks() { return get<game::EnemyAttack>("Boss"); }
    Vec2 position() { return find("Boss")->position(); }
    int& fighterHealth(int player = 0) { return fighter(player).health->CurrentHealth; }
    bool shows(Name pose) { return get<Animator>("Boss").get(pose); }

    /// Lands hits, each when the hurt reaction to the one before is just over.
    void hit(int times) {
        // The pause belongs to each hit, so three hits take 1.35 seconds of game time, and his
        // answer to the last one may already have begun on return.
        for (int count = 0; count < times; ++count) {
            health().BasicAttackDamage();
            run(0.45F);
        }
    }
};

// The doors lie 7 units apart, and he starts at x 32, just left of A, so his x shows which door he
// took.
const std::string doors = "{name: A, at: [33, -3]}, {name: B, at: [40, -3]}, {name: C, at: [47, -3]}";
const std::string usingDoors = "MegaMindAIStateManager: {TelePortPoint: [A, B, C]}";

TEST(LandlordBlows, ReachBlockAndDamageDifferFromBodyToBody) {
    struct Case {
        const char* form;
        Name event;
        int player;
        float distance;
        bool blocking;
        int damage;
    };
    // The pairs of rows mark the limits. The top body still reaches at 3.5 and misses at 3.6, and
    // the last form's quake reaches at 9 and misses at 9.1. A block cancels the first form's knock
    // back but not the blows of the other three. The first form's AttactDamage costs fighter one
    // 15 and fighter two 30.
    const Case cases[] = {
        {"first_form", "AttactDamage", 0, 2, false, 15}, {"first_form", "AttactDamage", 1, 2, false, 30},
        {"first_form", "KnockBack", 0, 2, false, 20},    {"first_form", "KnockPlayer", 1, 2, false, 20},
        {"first_form", "KnockBack", 0, 2, true, 0},      {"first_form", "AttactDamage", 0, 3, false, 0},
        {"top", "AttactDamage", 0, 3.5F, true, 5},       {"top", "KnockBack", 0, 3.6F, false, 0},
        {"bottom", "KnockPlayer", 1, 20, true, 10},      {"last_form", "KnockBack", 0, 9, true, 10},
        {"last_form", "KnockBack", 0, 9.1F, false, 0},   {"last_form", "KnockPlayer", 0, 4, false, 0},
    };
    for (const Case& blow : cases) {
        SCOPED_TRACE(join(blow.form, " ", blow.event, " from ", blow.distance));
        Roof roof(blow.form, "", "", 2);
        // The distance is written straight into the brain and no frame runs before the call, so
        // nothing can measure it again in between.
        roof.brain()._distFromPlayer = blow.distance;
        roof.attacks().Playername = roof.body(blow.player)->name();
        roof.attacks().blocking = blow.blocking;
        roof.attacks().call(blow.event);
        // Fighters start with 200 health, so the difference is the damage of this one blow.
        EXPECT_EQ(200 - roof.fighterHealth(blow.player), blow.damage);
    }
}

TEST(LandlordBlows, ABodyThatStartsAfterFighterOneIsOutHitsFighterTwo) {
    // Roof shows the boss in its constructor, which would be too early here: fighter one has to be
    // gone before the body starts and looks for a target.
    testing_support::TinyGame roof;
    roof.begin(2, "[{name: Boss, extends: bosses/landlord/last_form, at: [9, -3], active: false}]");
    roof.body(0).remove();
    // One frame passes so that the removal has taken effect before he is shown.
    roof.step();
    roof.find("Boss").show();
    EXPECT_TRUE(roof.runUntil([&] { return roof.fighter(1).health->CurrentHealth < 200; }, 5));
}

TEST(LandlordBlows, AJumpOnCueClearsEitherShockwave) {
    // Both bodies are tested with the same timing. A jump half a second after the pose begins
    // clears the wave, and a fighter who stays down has been hit by 1.1 seconds.
    for (const auto& [form, pose] : {std::pair{"bottom", game::pose::Slash1}, {"last_form", game::pose::Slash3}}) {
        for (const bool jumps : {false, true}) {
            Roof roof(form);
            roof.attacks().probe(10);
            roof.brain().setPose(pose);
            roof.run(0.5F);
            if (jumps) roof.tap(0, Action::Jump);
            roof.run(0.6F);
            EXPECT_EQ(roof.fighterHealth() == 200, jumps) << form;
        }
    }
}

TEST(LandlordFirstForm, EscapesEveryThirdHitThroughTheDoorBeforeHisOwn) {
    Roof roof("first_form", usingDoors + ", MegaMindAIAttack: {targetlayer: []}", doors);
    // He takes the doors from last to first. From his start he goes to C at 47, then to B at 40
    // and then to A at 33, and each escape costs him three hits.
    for (const float door : {47.F, 40.F, 33.F}) {
        roof.hit(3);
        const int left = roof.health().CurrentHealth;
        roof.run(2.7F);
        EXPECT_EQ(roof.position().x, door);
        // He is already at the door but still in his teleport state, so this blow must leave his
        // health unchanged.
        roof.health().BasicAttackDamage();
        EXPECT_EQ(roof.health().CurrentHealth, left) << "he is safe until his shot is off";
        ASSERT_TRUE(roof.runUntil([&] { return roof.brain().myState != State::TeleportState; }, 3.9F));
        // Without speed he stays at the door he reached, which the next round needs as its
        // starting point.
        roof.get<game::EnemyMovement>("Boss").moveSpeed = 0;
    }
}

TEST(LandlordFirstForm, StrikesOnceAndTeleportsUnlessHeIsCornered) {
    // At 30 health he strikes once for 15 and leaves for the door at 47. One point lower he stays
    // and strikes a second time, so the fighter drops to 170.
    for (const int health : {30, 29}) {
        Roof roof("first_form", usingDoors, doors);
        roof.health().CurrentHealth = health;
        roof.brain().myState = State::moveToPlayer;
        roof.run(2.2F);
        EXPECT_EQ(roof.position().x == 47, health == 30);
        EXPECT_EQ(roof.fighterHealth(), health == 30 ? 185 : 170);
    }
}

TEST(LandlordFirstForm, CallsNewMinionsOnlyWhenBothAreGone) {
    Roof roof("first_form", "MegaMindAIStateManager: {MegaMindSpawn: Hatch}",
              "{name: Hatch, at: [60, -3], "
              "MegaMindSpawn: {Vosktoid1: bosses/landlord/minion, Vosktoid2: bosses/landlord/minion}}");
    // Two minions are there at the start. Removing one leaves 1, removing the other brings a new
    // pair, and removing one of those leaves 1 again.
    for (const std::size_t afterOneMoreIsGone : {1U, 2U, 1U}) {
        roof->findByTag(game::tag::Enemy).remove();
        roof.run(0.7F);
        EXPECT_EQ(roof->findAllByTag(game::tag::Enemy).size(), afterOneMoreIsGone);
    }
}

TEST(LandlordFirstForm, WithoutDoorsOrMuzzlesHeOnlySkipsThoseMoves) {
    Roof roof("first_form", "MegaMindAIAttack: {targetlayer: []}");
    // One muzzle is taken away and no door was ever set. The volley must still produce lightning,
    // and his teleport state must still end, with him at the same x as before.
    roof.find("Boss/Strike 1").remove();
    roof.hit(3);
    roof->random().script({0, 1});  // Any door, then the volley.
    EXPECT_TRUE(roof.runUntil([&] { return static_cast<bool>(roof->findByName("Lightning(Clone)")); }, 5));
    EXPECT_TRUE(roof.runUntil([&] { return roof.brain().myState != State::TeleportState; }, 7));
    EXPECT_EQ(roof.position().x, 32);
}

TEST(LandlordTop, FliesToHisPerchButNotDuringAPause) {
    Roof roof("top", "MegaMind2TopAiMovement: {FlyPoint: Perch}", "{name: Perch, at: [36, -3]}");
    roof.brain().myState = State::fly;
    // Thirty frames with game time stopped must not carry him towards the perch.
    roof.timeScale() = 0;
    roof.step(30);
    EXPECT_EQ(roof.position().x, 32);
    roof.timeScale() = 1;
    // Twenty frames cover 2 of the 4 units to the perch, so he is due there well within the second
    // allowed below.
    roof.step(20);
    EXPECT_NEAR(roof.position().x, 34, 0.01);
    EXPECT_TRUE(roof.runUntil([&] { return roof.brain().myState == State::attack; }, 1));
}

TEST(LandlordTop, HisCoinsHitAFighterWhoStandsAndMissOneWhoWalks) {
    for (const bool walks : {false, true}) {
        Roof roof("top");
        roof.brain().myState = State::attack;
        ASSERT_TRUE(roof.runUntil([&] { return roof.shows(game::pose::Slash1); }, 1));
        // The fighter sets off 0.3 seconds into the shot and walks left, away from the boss.
        // Together with the 1.5 seconds below this makes 1.8, so the next pose has to come by 2.1.
        roof.run(0.3F);
        if (walks) roof.hold(0, Action::Horizontal, -1);
        roof.run(1.5F);
        EXPECT_EQ(roof.fighterHealth() == 200, walks);
        EXPECT_TRUE(roof.runUntil([&] { return roof.shows(game::pose::Slash2); }, 0.3F)) << "2 s after the last shot";
    }
}

TEST(LandlordBottom, HitsBackOnlyFromTheThirdHitAndThenPatrols) {
    // Two hits leave him open and the fighter unhurt. The third makes him invulnerable for a while
    // and costs the fighter 5. In both cases he is patrolling and open to hits again two seconds
    // later.
    for (const int hits : {2, 3}) {
        Roof roof("bottom");
        roof.hit(hits);
        EXPECT_EQ(roof.health().Invulnarable, hits == 3);
        roof.run(2);
        EXPECT_EQ(roof.fighterHealth(), hits == 3 ? 195 : 200);
        EXPECT_EQ(roof.brain().myState, State::patrol);
        EXPECT_FALSE(roof.health().Invulnarable);
    }
}

TEST(LandlordLastForm, BlowsOnHisArmourCostOneAndCanFinishHim) {
    Roof roof("last_form");
    // The first three blows take 12 in all and leave him at 1, where even a blow that costs a
    // single point has to finish him.
    roof.health().CurrentHealth = 13;
    roof.hit(3);
    EXPECT_EQ(roof.health().CurrentHealth, 1);
    roof.hit(1);
    EXPECT_TRUE(roof.health().isdead);
    EXPECT_TRUE(roof.runUntil([&] { return !roof.find("Boss"); }, 2.5F));
}

TEST(LandlordLastForm, FindingNobodyAfterAKnockDownHeStandsUntilHit) {
    // With no target layer his attack finds nobody, even though the fighter stands close by.
    Roof roof("last_form", "MegaMindAIPhase3Attack: {targetlayer: []}");
    roof.brain().AttackStyleAnim = 2;
    roof.brain().myState = State::attack;
    // Six seconds without a change show that he does not leave the attack on his own; the hit
    // below is what sends him after the fighter again.
    roof.run(6);
    EXPECT_EQ(roof.brain().myState, State::attack);
    roof.hit(1);
    EXPECT_TRUE(roof.runUntil([&] { return roof.brain().myState == State::moveToPlayer; }, 3));
}

TEST(LandlordLastForm, HisQuakeSparksAtTheFeetOnHisSideAndNotAtTheFistOfAnEnemyInMidSwing) {
    // He stands far off to the left; a punk at the fighter's right holds a cross aimed at him.
    Roof roof("last_form");
    // The punk stands 1.2 units to the right of the fighter, on the opposite side from the boss.
    const ObjectRef punk = roof.world().create(roof.world().templateAt("enemies/punk"), {31.2F, -3});
    roof.step();
    punk.component<game::EnemyBrain>()->myState = State::idle;
    // The animator is switched off so that it cannot replace the pose that is set by hand below.
    punk.component<Animator>().switchOff();
    const auto figure = punk->componentInChildren<Figure>();
    figure->showPose("cross", "cross", 0);
    // This confirms the setup: the fist points left, at the fighter, and so is a place where the
    // spark could wrongly appear.
    ASSERT_LT(figure->strikingPoint(-1).x, punk->position().x) << "he faces the fighter";
    roof.find("Boss")->setPosition({24, -3});
    // The distance matches the places, 30 minus 24, and is set by hand because no frame runs
    // before the call.
    roof.brain()._distFromPlayer = 6;
    roof.attacks().Playername = roof.body(0)->name();
    // There must be no spark yet, or the one found after the call could be an older one.
    ASSERT_FALSE(roof.find("Spark(Clone)"));

    roof.attacks().call("KnockBack");
    ASSERT_TRUE(roof.find("Spark(Clone)"));
    const Vec2 spark = roof.find("Spark(Clone)")->position();
    const Vec2 feet = roof.body(0)->position();
    EXPECT_LT(spark.x, feet.x) << "on the side that the wave came from";
    EXPECT_LT(spark.y, feet.y + 1) << "low, where it sweeps his legs";
    EXPECT_EQ(roof.fighterHealth(), 190) << "the quake knocked him down, and the punk did nothing";
}

TEST(LandlordChecks, CountABossAsAHolderAndForgetARemovedFighter) {
    Roof roof("first_form", "", "{name: Other, at: [29, -3]}", 2);
    auto& check = roof.get<game::LandlordChecks>("Boss");
    // The two points are filled by hand, one with the boss himself and one with an ordinary
    // object, and both have to count.
    check.point1->myEnemy = roof.find("Boss");
    check.point2->myEnemy = roof.find("Other");
    roof.step(3);
    EXPECT_TRUE(check.Has2Enemies);
    roof.body(0).remove();
    roof.step(3);
    EXPECT_FALSE(check.Has2Enemies);
}

const std::string ending = "Boss: Boss, vic: Victory Banner";
// These two must be swept away: a punk with 150 health and a crate that merely carries the Enemy
// tag. The text ends with a comma so that the watcher's entry can follow it.
const std::string leftovers =
    "{name: Tough, extends: enemies/punk, at: [50, -3], aiHealthManager: {InitialHealth: 150}}, "
    "{extends: props/crate, tag: Enemy, at: [55, -3], Breakable: {basic: true}}, ";

TEST(LandlordFinale, EitherWatcherSweepsTheArenaBeforeItOpensTheGate) {
    // The flag tells whether the wait for the gate runs in real time. With game time stopped for
    // 2.1 seconds, MegaMindWaveSpawner still opens it, while MegamindDeath needs game time to move
    // again.
    for (const auto& [watcher, realTime] : {std::pair{"MegaMindWaveSpawner: {GateOB: Gate, " + ending + "}", true},
                                            std::pair{"MegamindDeath: {GateTonext: Gate, " + ending + "}", false}}) {
        Roof roof("last_form", "", leftovers + "{" + watcher + "}");
        roof.find("Boss").remove();
        ASSERT_TRUE(roof.runUntil([&] { return roof.find("Victory Banner").isActive(); }, 8));
        EXPECT_FALSE(roof->findByTag(game::tag::Enemy));
        EXPECT_FALSE(roof.find("Gate").isActive());
        roof.timeScale() = 0;
        roof.run(2.1F);
        EXPECT_EQ(roof.find("Gate").isActive(), realTime);
        roof.timeScale() = 1;
        roof.run(2.1F);
        EXPECT_TRUE(roof.find("Gate").isActive());
    }
}

TEST(LandlordFinale, TheSweepWaitsWhileTheGameIsPaused) {
    Roof roof("last_form", "", leftovers + "{MegaMindWaveSpawner: {GateOB: Gate, " + ending + "}}");
    roof.find("Boss").remove();
    roof.timeScale() = 0;
    roof.step(3);
    // The count is taken once the paused sweep has had three frames to begin. If each paused frame
    // added another routine, the number would grow during the next two seconds.
    const std::size_t routines = roof->scheduler().size();
    roof.run(2);
    EXPECT_LE(roof->scheduler().size(), routines);
}

TEST(LandlordFinale, BrokenWavesNeverHoldUpTheVictory) {
    // The four cases are a wave without spawn points, spawn points without a wave, a rate of zero,
    // and a wave of nine that is still coming in when the boss goes.
    for (const std::string broken : {"waves: [{enemies: [Punk], count: 1, rate: 1}]", "spawnPoints: [Gate]",
                                     "spawnPoints: [Gate], waves: [{enemies: [Punk], count: 1, rate: 0}]",
                                     "spawnPoints: [Gate], waves: [{enemies: [Punk], count: 9, rate: 1}]"}) {
        Roof roof("last_form", "",
                  "{name: Punk, extends: enemies/punk, active: false}, "
                  "{MegaMindWaveSpawner: {GateOB: Gate, timeBetweenWaves: 0.5, " +
                      ending + ", " + broken + "}}");
        // The object that the waves would copy is taken away too, so even a well-formed wave has
        // lost its source.
        roof.find("Punk").remove();
        roof.run(2);
        roof.find("Boss").remove();
        EXPECT_TRUE(roof.runUntil([&] { return roof.find("Gate").isActive(); }, 1.2F)) << broken;
    }
}

}  // namespace
