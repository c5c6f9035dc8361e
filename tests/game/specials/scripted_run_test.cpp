/*
 * Plays a short stretch of the game through key presses: break a crate, take its special, clear
 * the street with it, then carry a second one through a gate and use it in the next scene. The
 * fixture holds the game and the fighter's number, and its helpers do the punching and walking. It
 * runs once for each fighter.
 */
#include "specials_game.h"

namespace game {
namespace {

using engine::Action;
using testing_support::SpecialsGame;

/// Played with the keys alone, by fighter 1 on his own or by fighter 2 beside him.
class ScriptedRun : public testing::TestWithParam<int> {
protected:
    void breakCrateAndTakeItem() {
        const engine::ObjectRef crate =
            game->create(game->templateAt("props/crate"), game.body(player)->position() + engine::Vec2{1.7F, 0});
        for (int blow = 0; blow < 3; ++blow) {
            game.tap(player, Action::Punch);
            game.run(0.4F);
        }
        // The reference turns false once the crate is removed. A failed assertion leaves only this
        // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(game.runUntil([&] { return !crate; }, 2));
        ASSERT_TRUE(walkRightUntil([&] { return game.held(player) != PUSTATE::NONE; }));
        game.run(0.1F);
    }

    bool walkRightUntil(const std::function<bool()>& arrived) {
        game.hold(player, Action::Horizontal);
        const bool didArrive = game.runUntil(arrived, 8);
        // Let go even when the wait ran out, so that the key does not stay down for later steps.
        game.letGo(player, Action::Horizontal);
        return didArrive;
    }

    SpecialsGame game;
    int player = GetParam();
};

TEST_P(ScriptedRun, FromAPropToAClearedStreetAndOnWithTheNextSpecial) {
    game.writeStage(36, "[{name: Gate, at: [15, -3], Gate: {scenenumber: 37}}]");
    game.writeStage(37);
    // Fighter 1 needs a game for two, fighter 0 plays alone.
    game.begin(player + 1);
    game->loadScene(36);
    game.run(1.25F);
    game.body(player)->setPosition({7, -3});

    ASSERT_NO_FATAL_FAILURE(breakCrateAndTakeItem());
    // Certain rather than lucky, since Shawk is all that scene 36 drops.
    EXPECT_EQ(game.icons(player), "Shawk");
    float x = 11;
    for (const char* kind : {"punk", "hoodlum", "bruiser", "gym_rat"}) {
        // x is raised before use, so the four stand at 12, 13, 14 and 15.
        game->create(game->templateAt(engine::Name(engine::join("enemies/", kind))), {++x, -2});
    }
    game.tap(player, Action::Special);
    ASSERT_TRUE(game.runUntil([&] { return !game->findByTag(tag::Enemy); }, 5));
    EXPECT_EQ(game.icons(player), "");

    ASSERT_NO_FATAL_FAILURE(breakCrateAndTakeItem());
    ASSERT_TRUE(walkRightUntil([&] { return game->sceneIndex() == 37; }));
    game.run(1.25F);
    EXPECT_EQ(game.icons(player), "Shawk");
    game->create(game->templateAt("enemies/punk"), {12, -2});
    game.tap(player, Action::Special);
    EXPECT_TRUE(game.runUntil([&] { return !game->findByTag(tag::Enemy); }, 5));
}

INSTANTIATE_TEST_SUITE_P(EachFighter, ScriptedRun, testing::Values(0, 1));

}  // namespace
}  // namespace game
