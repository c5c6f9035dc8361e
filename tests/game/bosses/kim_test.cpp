/*
 * Plays the Kim boss in small stages that are written as text and loaded by ChampionBout. kim()
 * writes one boss entry, duel() puts it beside a teleport point, and threeKims() adds two hidden
 * clones, a health bar, a gate and the manager that ties them together. The tests then force a
 * state or land hits, let simulated time pass, and check health, poses, positions and the objects
 * that appeared. The Kim tests cover her own moves, while the KimFight tests cover the managers
 * and watchers around her.
 */
#include "champion_bout.h"
#include "game/bosses/kim_dirk/kim_brain.h"
#include "game/bosses/kim_dirk/kim_fight.h"
#include "game/bosses/kim_dirk/kim_health.h"

namespace game {
namespace {

using engine::Action;
using engine::join;
using testing_support::ChampionBout;

// The health text lands inside the braces of KimaiHealthManager, while more follows the last
// component and so has to begin with a comma. All five spawn points name the same Spot, so a
// teleport ends there whichever of them is picked.
std::string kim(const std::string& name, const std::string& health, const std::string& more = "") {
    return join("{name: ", name, ", extends: bosses/kim, at: [5.7, -2.24], KimaiHealthManager: {", health,
                "}, KimAIStateManager: {myState: idle, KimSpawnpoint: [Spot, Spot, Spot, Spot, Spot]}", more, "}");
}

// Spot lies at x 12 and she starts at 5.7, so her x alone tells whether she has teleported.
std::string duel(const std::string& health = "InitialHealth: 200") {
    return join("[{name: Spot, at: [12, -2]}, ", kim("First", health), "]");
}

// The clones start inactive with 50 health each, so a first Kim with 150 makes a total of 250 on
// the bar, whose maximum is 500.
std::string threeKims(int firstHealth) {
    const std::string clone = "InitialHealth: 50, CurrentHealth: 50";
    return join("[{name: Spot}, ", kim("First", join("InitialHealth: ", firstHealth)), ", ",
                kim("Second", clone, ", active: false"), ", ", kim("Third", clone, ", active: false"), R"(,
        {name: Bar, Slider: {max: 500}}, {name: Gate, Gate: {scenenumber: 0}},
        {name: Fight, KimManager: {Kim1: First, Kim2: Second, Kim3: Third},
         KIMUI: {BossValue: Fight, BossHp: Bar, vic: Victory Banner, GateTonext: Gate}}])");
}

TEST(Kim, HerThirdHitBringsAStrikeThatOnlyWalkingAwayEscapes) {
    // Standing still and blocking both cost the fighter 10 health, and walking sideways costs
    // nothing.
    for (const std::optional<Action> answer : {std::optional<Action>(), {Action::Block}, {Action::Horizontal}}) {
        ChampionBout bout(duel());
        bout.hit("First", 3);
        if (answer) bout.hold(0, *answer);
        ASSERT_TRUE(bout.runUntil([&] { return bool(bout->findByName("Kim Marker(Clone)")); }, 1));
        // Three hits of 10 have left her at 170, and this fourth blow must not change that.
        bout.health("First").BasicAttackDamage();
        EXPECT_EQ(bout.health("First").CurrentHealth, 170) << "out of reach while the marker runs";

        ASSERT_TRUE(bout.waitForClip("First", "meteor", 2));
        bout.run(0.8F);
        EXPECT_EQ(bout.fighterHealth(), answer == Action::Horizontal ? 200 : 190);
        EXPECT_EQ(bout.brain("First").noOfHits, 0);
        EXPECT_FALSE(bout.health("First").Invulnarable);
        EXPECT_FALSE(bout->findByName("Kim Marker(Clone)"));
    }
}

TEST(Kim, TeleportsInPlaceOfAKnockDownAndSkipsAMissingSpawnPoint) {
    for (const bool hasPoints : {true, false}) {
        ChampionBout bout(duel());
        if (!hasPoints) bout.get<KimAIStateManager>("First").KimSpawnpoint.clear();
        bout.brain("First").myState = State::moveToPlayer;
        ASSERT_TRUE(bout.waitForClip("First", "appear", 8));
        EXPECT_EQ(bout.fighterHealth(), 185) << "three swings came first";
        // Without points she appears where her walk had brought her, which is three frames at one
        // unit per second to the left of 5.7.
        EXPECT_FLOAT_EQ(bout.find("First")->position().x, hasPoints ? 12 : 5.7F - 3 * bout.frameTime);
    }
}

TEST(Kim, BeatenInHerTranceSheLeavesHerDropWhereSheFell) {
    ChampionBout bout(duel("kim2: true"));
    bout.brain("First").myState = State::moveToPlayer;
    ASSERT_TRUE(bout.waitForClip("First", "fade_away", 8));
    bout.beat("First");
    // The condition is never true, so a full second passes while she falls.
    bout.runUntil([] { return false; }, 1);
    const float fellAt = bout.find("First")->position().x;
    EXPECT_LT(fellAt, 10) << "her only teleport point is at 12";
    ASSERT_TRUE(bout.runUntil([&] { return !bout.find("First"); }, 1.5F));
    // The clone's name is built from the resource's own name, so the test does not depend on what
    // that object is called.
    const engine::ObjectRef life = bout->findByName(engine::Name(join(bout->resource("1Up")->name(), "(Clone)")));
    ASSERT_TRUE(life);
    EXPECT_NEAR(life->position().x, fellAt, 0.2);
}

TEST(Kim, ComesBackFromHerStrikeWhenTheFightersAreGone) {
    // The fighter vanishes once right after the third hit and once a second later, when her answer
    // is already under way.
    for (const float goneAfter : {0.F, 1.F}) {
        ChampionBout bout(duel());
        bout.hit("First", 3);
        bout.run(goneAfter);
        bout.body(0).remove();
        bout.run(4);
        EXPECT_FALSE(bout.get<KimAIStateManager>("First").HasPlayed);
        EXPECT_EQ(bout.brain("First").myState, State::moveToPlayer);
        // With nobody left to walk to, she must hold this place exactly for three seconds although
        // her state is moveToPlayer.
        const engine::Vec2 place = bout.find("First")->position();
        bout.run(3);
        EXPECT_EQ(bout.find("First")->position(), place);
    }
}

TEST(Kim, TakesTheHeavyCallsAsHerFlagsSay) {
    const struct {
        std::string flags;
        bool isSpecial;
        int healthLeft;
        engine::Name pose;
    } cases[] = {
        {"", false, 190, pose::KnockBack},
        {"", true, 100, pose::KnockBack},
        {", canStumble: true", false, 190, pose::Stumble},
        {", canStumble: true", true, 200, pose::Idle},
        {", TakeKBDamage: true", false, 190, pose::TakeDamage2},
        {", TakeKBDamage: true", true, 190, pose::TakeDamage2},
    };
    // Plain flags cost 10 for a knock back and 100 for a special attack. With canStumble the
    // special attack does nothing, and with TakeKBDamage both calls cost 10. The flags start with
    // a comma because they are appended to the InitialHealth field.
    for (const auto& [flags, isSpecial, healthLeft, shown] : cases) {
        SCOPED_TRACE(join(flags, isSpecial));
        ChampionBout bout(duel("InitialHealth: 200" + flags));
        auto& health = bout.get<KimaiHealthManager>("First");
        isSpecial ? health.SpecialAttack() : health.KnockBackAttack();
        EXPECT_EQ(health.CurrentHealth, healthLeft);
        EXPECT_TRUE(health.hasPose(shown));
        // Whatever the call did, she must become open to hits again, or the fight could not go on.
        EXPECT_TRUE(bout.runUntil([&] { return health.canhit && !health.Invulnarable && !health.isBeingKB; }, 3.6F));
    }
}

TEST(KimFight, ClonesJoinOnlyAtTheExactHealthAndEnterWithAStrike) {
    // Each hit costs 10. From 150 the first hit gives 140 and the ninth gives 60, the two values
    // that bring in a clone. From 145 the same hits give 135 and 55, so both values are stepped
    // over and neither clone comes.
    for (const int start : {150, 145}) {
        ChampionBout bout(threeKims(start));
        EXPECT_EQ(bout.get<engine::Slider>("Bar").value(), start + 100) << "hidden clones count";
        bout.hit("First");
        EXPECT_EQ(bout.waitForClip("Second", "meteor", 2.2F), start == 150);
        bout.hit("First", 7);
        EXPECT_FALSE(bout.find("Third").isActive());
        bout.hit("First");
        bout.step();
        EXPECT_EQ(bout.find("Third").isActive(), start == 150);
    }
}

TEST(KimFight, EndsWithTheLastCloneAndLeavesTheStageByItself) {
    ChampionBout bout(threeKims(150));
    // Nine hits take the first Kim from 150 to 60, which has brought in both clones before she is
    // beaten.
    bout.hit("First", 9);
    bout.run(0.1F);
    bout.beat("First");
    bout.beat("Second");
    bout.run(3);
    EXPECT_FALSE(bout.find("First"));
    // The 50 that remain belong to the third Kim, so the banner has to wait for her.
    EXPECT_EQ(bout.get<engine::Slider>("Bar").value(), 50);
    EXPECT_FALSE(bout.find("Victory Banner").isActive());

    bout.beat("Third");
    bout.run(0.9F);
    EXPECT_TRUE(bout.find("Victory Banner").isActive());
    EXPECT_FALSE(bout.find("Gate").isActive());
    // Nobody walks to the gate here; the scene changes to 0, the gate's scenenumber, without
    // input.
    EXPECT_TRUE(bout.runUntil([&] { return bout->sceneIndex() == 0; }, 4));
}

TEST(KimFight, TheDuelWatcherWaitsForTheFirstKimAlone) {
    ChampionBout bout(join("[{name: Spot}, ", kim("First", ""), ", ", kim("Second", ""),
                           ", {DeathLoaderKim: {vic: Victory Banner, GateTonext: Gate}}]"));
    bout.beat("First");
    // The gate opens between 3.2 and 3.5 seconds after the first Kim is beaten, although the
    // second one is still standing.
    bout.run(3.2F);
    EXPECT_FALSE(bout.find("Gate").isActive());
    bout.run(0.3F);
    EXPECT_TRUE(bout.find("Gate").isActive());
}

TEST(KimFight, TheStreetWatchersNoteAHitAndLetALeaverAttack) {
    ChampionBout bout(R"([{name: Punk, extends: enemies/punk, at: [30, -3], AIStateManager: {myState: idle}},
        {name: Area, at: [30, -3], layer: Checker, Collider: {radius: 1, trigger: true}, KimAIChecks: {},
         KimSpawn: {Kim: Punk}}])");
    EXPECT_FALSE(bout.get<KimSpawn>("Area").HasPlayed);
    bout.hit("Punk");
    // This puts the punk far outside the area's radius of 1, which counts as leaving it.
    bout.find("Punk")->setPosition({40, -3});
    bout.run(0.1F);
    EXPECT_TRUE(bout.get<KimSpawn>("Area").HasPlayed);
    EXPECT_TRUE(bout.brain("Punk").shouldAttack) << "although it is still flinching";
}

}  // namespace
}  // namespace game
