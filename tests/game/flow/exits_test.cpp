/*
 * Ends stages in several ways and times what follows: two bosses removed, a boss and his bouncer
 * removed, or a boss's own death call. The victory banner must show within two frames and the gate
 * some seconds later. secondsUntilGate does that timing for three of the tests, so the last enemy
 * has to go just before it is called. Those three also share the endings string, which names the
 * banner and the gate to the component under test.
 */
#include "game/fighters/feedback/feedback.h"
#include "game/flow/state/bouncer_summoner.h"
#include "support/tiny_game.h"

namespace {

using testing_support::TinyGame;

const std::string endings = "vic: Victory Banner, GateTonext: Gate";

/// Real seconds from now until the gate shows, at a fifth of the normal speed.
double secondsUntilGate(TinyGame& game) {
    game.timeScale() = 0.2F;
    game.step(2);
    EXPECT_TRUE(game.find("Victory Banner").isActive());
    EXPECT_EQ(game.find("Victory Banner")->position(), game.find("Midpoint")->position());
    // The wait is taken on the real clock. A gate delay counted in scaled time would last five
    // times as long at 0.2, 50 seconds instead of 10, and miss the tolerance.
    const double from = game->clock().realTime();
    EXPECT_TRUE(game.runUntil([&] { return game.find("Gate").isActive(); }, 12));
    return game->clock().realTime() - from;
}

TEST(StageClear, TwoBossesMustBothBeGone) {
    TinyGame game;
    game.begin(1, "[{name: A}, {name: B}, {aaa: {Boss: A, Boss2: B, " + endings + "}}]");
    game.find("A").remove();
    game.run(3);
    EXPECT_FALSE(game.find("Victory Banner").isActive() || game.find("Gate").isActive());
    game.find("B").remove();
    EXPECT_NEAR(secondsUntilGate(game), 10, 0.05);
}

TEST(StageClear, TheLastBouncerOutlastsHisBoss) {
    struct Summoner : engine::Component, game::BouncerSummoner {};
    TinyGame game(testing_support::componentsWith<Summoner>());
    game.begin(1, "[{name: Boss, tag: Boss, StandIn: {}}, {name: Bouncer}, {DeathLoader: {" + endings + "}}]");
    // Ties a bouncer already in the scene to the boss, so removing the boss alone must not bring
    // the banner.
    game.get<Summoner>("Boss").BouncerHolder2 = game.find("Bouncer");
    game.find("Boss").remove();
    game.run(2);
    EXPECT_FALSE(game.find("Victory Banner").isActive());
    game.find("Bouncer").remove();
    EXPECT_NEAR(secondsUntilGate(game), 1, 0.05);
}

TEST(StageClear, AGateShownOverAFighterEndsTheStage) {
    TinyGame game;
    game.begin(1, "[{name: Boss, Feedback: {isboss: true, " + endings +
                      "}}, {name: Bar}, {name: Gate, at: [9, -3], Gate: {isboss: true, bossui: Bar}}]");
    // Puts the fighter where the gate will appear, so they touch as soon as it is shown and nobody
    // has to walk in.
    game.body(0)->setPosition({9, -3});
    game.get<game::Feedback>("Boss").DeathPlay();
    EXPECT_NEAR(secondsUntilGate(game), 5, 0.05);
    // secondsUntilGate leaves the time scale at 0.2, so normal speed is put back before the exit
    // is followed.
    game.timeScale() = 1;
    game.step(4);
    for (const char* name : {"HUD", "Touch Controls", "Bar"}) EXPECT_FALSE(game.find(name).isActive()) << name;
    EXPECT_TRUE(game.runUntil([&] { return game->sceneIndex() == 0; }, 1));
}

TEST(StageClear, TheGoSignFlashesWhenItsTriggerIsCrossed) {
    TinyGame game;
    game.begin(1, "[{name: go, Animator: {}}, {layer: Zone, at: [4, -3], Collider: {trigger: true}, win: {}}]");
    EXPECT_TRUE(game.get<engine::Animator>("go").get("go"));
    game.run(1.1F);
    EXPECT_FALSE(game.get<engine::Animator>("go").get("go"));
}

}  // namespace
