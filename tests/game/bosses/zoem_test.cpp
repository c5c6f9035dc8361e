/*
 * Tests the Zoem fight in short bouts, most of them started from an idle Zoem who stands within
 * reach of the fighter. A test sets him going by changing his state or by hitting him, and then
 * checks damage, clips, vulnerability and the ring he makes for. The last test adds his health
 * bar, a second enemy and the victory objects to check the order in which they come and go.
 */
#include "champion_bout.h"
#include "game/bosses/zoem_pelktello/zoem_brain.h"
#include "game/bosses/zoem_pelktello/zoem_parts.h"

namespace game {
namespace {

using engine::Action;
using engine::join;
using testing_support::ChampionBout;

/// He stands idle, within reach, until the test sets him going.
std::string zoem(const std::string& health = "isBruiser: false", const std::string& others = "") {
    // The first text goes inside his health settings. The second follows his whole entry, so it
    // has to bring its own leading comma.
    return join(R"([{name: Zoem, extends: bosses/zoem, at: [5.6, -2.24], ZoemAIStateManager: {myState: idle},
                     ZoemAiMovement: {DescideNo: 2}, ZoemaiHealthManager: {)",
                health, "}}", others, "]");
}

TEST(Zoem, StrikesOnceAndFallsBackAndAllHisBlowsCanBeBlocked) {
    for (const bool blocks : {false, true}) {
        for (const bool knocksDown : {false, true}) {
            ChampionBout bout(zoem());
            // Away from the end of the stage, where the far slots would close up on its edge.
            for (const engine::ObjectRef& both : {bout.body(0), bout.find("Zoem")}) {
                both->setPosition(both->position() + engine::Vec2{6, 0});
            }
            if (blocks) bout.hold(0, Action::Block);
            // With no plain blows allowed before it, his first strike is already the knock-down,
            // worth 10 instead of 5.
            if (knocksDown) bout.get<EnemyAttack>("Zoem").attacksBeforeKnockBack = 0;
            bout.brain("Zoem").myState = State::moveToPlayer;
            // Heading for the far ring marks the end of his attack, so the damage read next is
            // that of a single strike.
            ASSERT_TRUE(bout.runUntil([&] { return bout.movement("Zoem").DescideNo == ring::far; }, 2));
            EXPECT_EQ(200 - bout.fighterHealth(), blocks ? 0 : knocksDown ? 10 : 5);
            EXPECT_TRUE(bout.runUntil([&] { return bout.movement("Zoem").distFromPlayer > 5; }, 4));
        }
    }
}

TEST(Zoem, AHitDuringHisSlashHurtsButDoesNotStopHim) {
    ChampionBout bout(zoem());
    bout.brain("Zoem").myState = State::moveToPlayer;
    // The count goes up when the slash is under way, which is the moment at which the hits must
    // not interrupt him.
    ASSERT_TRUE(bout.runUntil([&] { return bout.get<EnemyAttack>("Zoem").attackCount == 1; }, 2));
    EnemyHealth& health = bout.health("Zoem");
    health.BasicAttackDamage();
    health.BasicAttackDamage();
    EXPECT_EQ(health.CurrentHealth, health.InitialHealth - 20);
    bout.run(0.5F);
    EXPECT_EQ(bout.fighterHealth(), 195);
    EXPECT_EQ(bout.brain("Zoem").myState, State::attack);
}

TEST(Zoem, CannotBeHurtWhileHeAnswersHisThirdHit) {
    ChampionBout bout(zoem());
    bout.hit("Zoem", 3);
    ASSERT_TRUE(bout.waitForClip("Zoem", "hail", 0.5F));
    bout.step();
    EXPECT_TRUE(bout.health("Zoem").Invulnarable);
    // The hit count returns to zero when his answer is over. By then the fighter has lost 5, and
    // he can be hurt again.
    ASSERT_TRUE(bout.runUntil([&] { return bout.brain("Zoem").noOfHits == 0; }, 1));
    EXPECT_EQ(bout.fighterHealth(), 195);
    EXPECT_FALSE(bout.health("Zoem").Invulnarable);
    EXPECT_EQ(bout.brain("Zoem").attackStyle, style::own);
}

TEST(Zoem, BlocksAfterThreeBasicHitsAndComesBackWithACombo) {
    ChampionBout bout(zoem("isBruiser: true"));
    bout.movement("Zoem").decideTimeToWait = 100;  // A dash would take the place of the combo.
    bout.hit("Zoem", 3);
    ASSERT_TRUE(bout.waitForClip("Zoem", "block", 0.2F));
    EXPECT_TRUE(bout.waitForClip("Zoem", "roundabout", 12));
    EXPECT_TRUE(
        bout.runUntil([&] { return bout.movement("Zoem").canMove && !bout.health("Zoem").Invulnarable; }, 1.5F));
}

TEST(Zoem, GetsUpWithTwentyUnlessTheFallItselfBeatsHim) {
    // A knock-down takes 10: from 40 he gets up with 30, from 20 he drops to 10 and is lifted to
    // 20, and from 10 he reaches 0 and is removed.
    for (const auto& [before, after] : {std::pair{40, 30}, {20, 20}, {10, 0}}) {
        ChampionBout bout(zoem(join("InitialHealth: ", before)));
        bout.health("Zoem").KnockBackAttack();
        bout.run(1.5F);
        EXPECT_EQ(bout.health("Zoem").CurrentHealth, after);
        bout.run(1);
        EXPECT_EQ(bool(bout.find("Zoem")), after > 0);
    }
}

TEST(Zoem, HisBarGoesWithHimButTheVictoryWaitsForTheStreetEnemies) {
    ChampionBout bout(zoem("InitialHealth: 100", R"(, {name: Straggler, tag: Enemy},
        {name: Bar, Slider: {max: 100}, ZOMUI: {Boss: Zoem, BossHp: Bar}},
        {ZomDeath: {Boss: Zoem, HUD: HUD, BossUI: Bar, vic: Victory Banner, GateTonext: Gate}})"));
    bout.hit("Zoem");
    bout.step();
    EXPECT_EQ(bout.get<engine::Slider>("Bar").value(), 90);
    bout.beat("Zoem");
    bout.run(5);
    // His bar goes although the straggler is still there, but one remaining object with the enemy
    // tag holds back the banner.
    EXPECT_FALSE(bout.find("Bar").isActive());
    EXPECT_FALSE(bout.find("Victory Banner").isActive());

    // Hiding the straggler is enough to count it as gone. The banner is up within 1.9 seconds, and
    // the gate opens between 1.9 and 2.1.
    bout.find("Straggler").hide();
    bout.run(1.9F);
    EXPECT_TRUE(bout.find("Victory Banner").isActive());
    EXPECT_FALSE(bout.find("Gate").isActive());
    bout.run(0.2F);
    EXPECT_TRUE(bout.find("Gate").isActive());
}

}  // namespace
}  // namespace game
