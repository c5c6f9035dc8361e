/*
 * Checks how presses turn into attack clips and what those attacks do to a target. The first tests
 * press buttons in a running game and read the clip, stamina and control that follow. Most of the
 * hit tests skip the input and call the combat methods directly on a Dummy, which notes each call,
 * so a whole exchange can be compared as one short string. The last test returns to real presses,
 * against a bin, and holds each hit against the drawn picture. Each test builds its own game, so
 * no combo or stamina carries over between tests.
 */
#include "engine/figure/figure.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "game/fighters/crowd_sensor.h"
#include "game/specials/props/breakable.h"
#include "stand_ins.h"

namespace {

using engine::Action;
using game::FighterCombat;
using namespace testing_support;
using Kind = game::HitTarget::Kind;

/// Presses, and answers the clip that shows one frame later.
std::string clipAfter(TinyGame& game, Action action, float thenWait = 0.3F) {
    game.tap(0, action);
    // The clip is read one frame after the press. The wait afterwards sets the gap to the next
    // press, which decides whether a combo goes on or lapses.
    game.step();
    const std::string clip = game.fighter().animator->clipName().string();
    game.run(thenWait);
    return clip;
}

TEST(FighterCombat, CombosRunThroughToTheirFinishersAndLapseAfterAPause) {
    TinyGame game;
    game.begin(1);
    // Punches and kicks are counted apart: the kick between "cross" and "uppercut" does not
    // disturb the punches, nor does "uppercut" disturb the kicks. The last punch is the fourth, so
    // it starts over at "jab".
    const std::pair<Action, const char*> presses[]{
        {Action::Punch, "jab"},      {Action::Punch, "cross"}, {Action::Kick, "kick_1"},
        {Action::Punch, "uppercut"}, {Action::Kick, "kick_2"}, {Action::Kick, "kick_finisher"},
        {Action::Punch, "jab"},
    };
    for (const auto& [action, clip] : presses) EXPECT_EQ(clipAfter(game, action, 0.26F), clip);
    // The table ended on a "jab", so without a lapse the next punch would be "cross".
    game.run(1);
    EXPECT_EQ(clipAfter(game, Action::Punch), "jab");
}

TEST(FighterCombat, AnElbowTakesThePlaceOfThePunchThatWasDue) {
    struct Crowded : engine::Component, game::CrowdSensor {};
    TinyGame game(componentsWith<Crowded>());
    game.begin(1, "[{name: Sensor, StandIn: {}}]");
    game.fighter().combat->Checks = game.find("Sensor");
    EXPECT_EQ(clipAfter(game, Action::Punch), "jab");
    game.get<Crowded>("Sensor").Has2Enemies = true;
    EXPECT_EQ(clipAfter(game, Action::Punch, 0.4F), "elbow");
    game.get<Crowded>("Sensor").Has2Enemies = false;
    // The elbow used up the second place in the combo, so the third punch is "uppercut" and not
    // the "cross" that was skipped.
    EXPECT_EQ(clipAfter(game, Action::Punch), "uppercut");
}

TEST(FighterCombat, AStepPastTheFinisherIsAFinisherOnlyForFighterTwoAndRootsNobody) {
    TinyGame game;
    game.begin(2);
    for (const int player : {0, 1}) {
        const game::Fighter fighter = game.fighter(player);
        fighter.combat->comboTimer = 60;
        // One past the finisher's number, a count that the ordinary combo of the first test does
        // not show.
        fighter.combat->attackCount = fighter.combat->knockBackAttackNumber + 1;
        game.tap(player, Action::Punch);
        EXPECT_EQ(fighter.animator.get(fighter.combat->knockBackAnimation), player == 1);
        game.run(0.5F);
        EXPECT_TRUE(fighter.movement->isEnabled());
        // The odd count does not persist: for both fighters the press leaves the combo at its
        // first step.
        EXPECT_EQ(fighter.combat->attackCount, 1);
    }
}

TEST(FighterCombat, AirAttacksAndTheDashCostStaminaLandAndGiveControlBack) {
    struct Case {
        Action opener;
        Action press;
        const char* clip;
        float leastCost;
    };
    const Case cases[]{{Action::Jump, Action::Punch, "jump_attack", 10},
                       {Action::Jump, Action::Kick, "jump_kick", 10},
                       {Action::Run, Action::Punch, "dash", 20}};
    for (const int player : {0, 1}) {
        for (const Case& move : cases) {
            SCOPED_TRACE(engine::join(move.clip, " of player ", player));
            TinyGame game(componentsWith<Dummy>());
            game.begin(2, "[" + dummyAhead + "]");
            // The fighter moves forward while the opener is held, so the dummy goes from x 5.3 to
            // 6.6 to be within reach when the blow comes.
            game.find("Dummy")->localPosition.x += 1.3F;
            const game::Fighter fighter = game.fighter(player);
            game.hold(player, Action::Horizontal);
            game.hold(player, move.opener);
            game.step(4);
            game.tap(player, move.press);
            EXPECT_EQ(fighter.animator->clipName().text(), move.clip);
            // An upper bound and not an exact value, since running drains stamina too: a dash must
            // leave 80 or less of the full 100.
            EXPECT_LE(fighter.combat->currentStamina, 100 - move.leastCost);
            game.run(1.3F);
            // Only the first blow is checked; it must be a knock-down, whatever follows it.
            EXPECT_TRUE(game.get<Dummy>("Dummy").blows.starts_with("k"));
            EXPECT_TRUE(fighter.movement->isEnabled());
            EXPECT_FALSE(fighter.health->Invulnarable);
        }
    }
}

TEST(FighterCombat, TheBlockNeedsStaminaAndDropsWhenThatIsSpent) {
    TinyGame game;
    game.begin(1);
    const game::Fighter rook = game.fighter();
    // Exactly the cost of a jump attack is still too little to raise the block.
    rook.combat->currentStamina = rook.combat->jumpAttackStaminaCost;
    game.tap(0, Action::Block);
    EXPECT_FALSE(rook.combat->isBlocking);
    game.step();

    rook.combat->currentStamina = 12;
    game.hold(0, Action::Block);
    // Stamina of 12 lasts for three blows. The block is checked before each one, so it must still
    // be up for the third and may drop only after it.
    for (int blow = 0; blow < 3; ++blow) {
        game.run(0.1F);
        EXPECT_TRUE(rook.combat->isBlocking);
        rook.health->BasicBlack();
    }
    game.step();
    EXPECT_FALSE(rook.combat->isBlocking);
    EXPECT_EQ(rook.combat->currentStamina, 0);
    // Blocked blows are paid for in stamina alone, so health stays full.
    EXPECT_EQ(rook.health->CurrentHealth, 200);
}

/// Runs the four hit tests on the dummy. For each it gives the calls made, a '+' for each stamina gain, the hits
/// counted, and '!' if a fighter who began vulnerable ends invulnerable or '-' for the other way round.
std::string outcomes(TinyGame& game, int player) {
    const game::Fighter fighter = game.fighter(player);
    auto& dummy = game.get<Dummy>("Dummy");
    // The elbow point lies behind a fighter who faces right. It is moved to the front so that
    // ElbowDamage can reach the dummy, which stands ahead.
    game.body(player).child("ElbowAttackPos")->localPosition.x = 1.5F;
    std::string all;
    for (const auto test : {&FighterCombat::DamageSingleEnemy, &FighterCombat::ElbowDamage, &FighterCombat::Kbattack,
                            &FighterCombat::NewDamageAreaOfEffect}) {
        std::string cover;
        // Each hit test runs twice, first on a vulnerable and then on an invulnerable fighter.
        // Blows, stamina and hits are reset in between, so the text shows those of the second run,
        // while `cover` gathers changes from both.
        for (const bool safe : {false, true}) {
            dummy.blows.clear();
            fighter.combat->currentStamina = 0;
            fighter.combat->hits = 0;
            fighter.health->Invulnarable = safe;
            ((*fighter.combat).*test)();
            if (fighter.health->Invulnarable != safe) cover += safe ? "-" : "!";
        }
        // Stamina began at 0, so dividing by the gain of one blow tells how many gains there were.
        const auto gains =
            static_cast<std::size_t>(fighter.combat->currentStamina / fighter.combat->basicAttackStaminaGain);
        // For example, "b+1-" is one basic hit, one stamina gain, one hit counted, and an
        // invulnerable fighter left vulnerable. A test that does nothing gives "0".
        all += engine::join(all.empty() ? "" : " ", dummy.blows, std::string(gains, '+'), fighter.combat->hits, cover);
    }
    return all;
}

TEST(HitTests, TheTagDecidesWhatEachBlowDoes) {
    struct Case {
        std::vector<engine::Name> tags;
        Kind kind;
        const char* first;
        // A row without a second text expects the same from both fighters.
        const char* second = first;
    };
    // The four groups of a text follow the order of the tests in `outcomes`. The same tag can act
    // differently by kind: "Enemy" as a Prop gives no stamina and ignores the elbow. In "bb++2-"
    // one punch of fighter 2 lands twice, with two gains and two hits.
    const Case cases[]{
        {{"Enemy", "Break"}, Kind::Prop, "b1 0 b1 b1"},
        {{"Enemy", "Break"}, Kind::StreetEnemy, "b+1- k+1- k+1- k1!"},
        {{"Boss", "Range"}, Kind::Other, "b+1- b+1- k+1- k1!"},
        {{"ZoemDorv"}, Kind::Other, "b+1- b+1- k+1- k1", "b+1- b+1- k+1- k1!"},
        {{"EddyBoss"}, Kind::Other, "b+1 b+1 b+1 b1", "b+1 b+1- b+1- b1!"},
        {{"Pelktello", "MegaManP1", "MegaManP2-bottom", "MegaManP3"}, Kind::Other, "b+1 b+1 b+1 b+1"},
        {{"Vosktoid"}, Kind::StreetEnemy, "b+1 b+1 b+1 b+1", "bb++2- b+1 b+1 b+1"},
        {{"Kim", "Dirk"}, Kind::Other, "b+1- b+1- b+1- b+1-"},
        {{"Kim", "Untagged"}, Kind::StreetEnemy, "0 0 0 0", "b+1- 0 0 0"},
        {{"MegaManP2-top", "Enemy"}, Kind::Other, "0 0 0 0"},
    };
    // One game serves the whole table: `outcomes` resets what it measures, and 19 tags at some 16
    // blows each take little more than 300 of the dummy's 1000 health.
    TinyGame game(componentsWith<Dummy>());
    game.begin(2, "[" + dummyAhead + "]");
    for (const Case& row : cases) {
        for (const engine::Name tag : row.tags) {
            game.find("Dummy")->setTag(tag);
            game.get<Dummy>("Dummy").kind = row.kind;
            EXPECT_EQ(outcomes(game, 0), row.first) << tag.text();
            EXPECT_EQ(outcomes(game, 1), row.second) << tag.text();
        }
    }
}

TEST(HitTests, AStreetEnemyThatIsDownOrGuardingChangesTheExchange) {
    TinyGame game(componentsWith<Dummy>());
    game.begin(2, "[" + dummyAhead + "]");
    auto& dummy = game.get<Dummy>("Dummy");
    dummy.invulnerable = true;
    dummy.canhit = false;
    // Calls and stamina gains still come through, but the hits stay at 0. Fighter 1's last two
    // tests do not touch the dummy at all, while all four of fighter 2's do.
    EXPECT_EQ(outcomes(game, 0), "b+0- k+0- 0 0");
    EXPECT_EQ(outcomes(game, 1), "b+0- k+0- k+0- k1!");
    EXPECT_TRUE(dummy.interrupted);
    EXPECT_EQ(game.get<engine::Body>("Dummy").mass, 0);
    EXPECT_FALSE(game.find("Spark(Clone)")) << "nothing has landed";

    dummy.invulnerable = false;
    dummy.guarding = true;
    // A guard stops all but the area blow. The '!' after the first 0 is fighter 1 recoiling from
    // the blocked punch.
    EXPECT_EQ(outcomes(game, 0), "0! 0 0 k1!");
    EXPECT_EQ(outcomes(game, 1), "0 0 0 k1!");
    // The punch ran twice but cost 5 only once, because in the second run the fighter was
    // invulnerable.
    EXPECT_EQ(game.fighter(0).health->CurrentHealth, 195) << "a blocked punch hurts fighter 1";
    EXPECT_EQ(game.fighter(1).health->CurrentHealth, 200);
}

TEST(HitTests, DepthMatters) {
    TinyGame game(componentsWith<Dummy>());
    game.begin(1, "[" + dummyAhead + "]");
    // Only y changes, from -2.8 to -3.6, so a miss can come from nothing but depth.
    game.find("Dummy")->localPosition.y = -3.6F;
    game.fighter().combat->DamageSingleEnemy();
    EXPECT_EQ(game.get<Dummy>("Dummy").blows, "");
}

/// Every blow of both combos, from arm's length, at a bin that stands `depth` behind the fighter's feet. Answers how
/// many broke into it, and checks that the fist or foot of each of those was drawn on the bin as it did.
int blowsOnABin(float depth) {
    TinyGame game;
    game.begin(1);
    const engine::ObjectRef bin =
        game->create(game->templateAt("props/bin"), game.body(0)->position() + engine::Vec2{1.8F, depth});
    auto& breakable = *bin.component<game::Breakable>();
    // Far more than the six blows thrown here, so the count cannot reach it midway.
    breakable.HitNo = 100;
    engine::Rect drawn = bin->child("Whole").component<engine::Sprite>()->bounds();
    drawn.max.y -= 0.15F;         // The picture's margin above the handle of the lid.
    constexpr float fist = 0.2F;  // Its breadth about the point that strikes.
    for (const Action action :
         {Action::Punch, Action::Punch, Action::Punch, Action::Kick, Action::Kick, Action::Kick}) {
        const int before = breakable.NoOfHit;
        game.tap(0, action);
        // Stops on the frame in which the hit is counted, so the figure is read in the pose that
        // struck. A miss runs into the time limit and skips the picture checks.
        if (game.runUntil([&] { return breakable.NoOfHit > before; }, 0.45F)) {
            const engine::Vec2 at = game.body(0).component<engine::Figure>()->strikingPoint(1);
            EXPECT_GE(at.x + fist, drawn.min.x) << "blow " << before << " falls short at depth " << depth;
            EXPECT_LE(at.y - fist, drawn.max.y) << "blow " << before << " passes over at depth " << depth;
            EXPECT_GE(at.y, bin->position().y) << "blow " << before << " passes under at depth " << depth;
        }
        game.run(0.45F);
    }
    return breakable.NoOfHit;
}

TEST(HitTests, APropBreaksOnlyWhereTheBlowIsSeenToReachIt) {
    // Reach in depth is lopsided: a bin up to 1 behind the feet takes all six blows, but one only
    // 0.2 in front of them takes none.
    EXPECT_EQ(blowsOnABin(0), 6);
    EXPECT_EQ(blowsOnABin(0.3F), 6);
    EXPECT_EQ(blowsOnABin(1), 6) << "a fist in front of its lower half";
    EXPECT_EQ(blowsOnABin(1.8F), 0) << "the fighter stands well in front of it";
    EXPECT_EQ(blowsOnABin(-0.2F), 0) << "from behind, the finisher's fist shows over the lid";
}

}  // namespace
