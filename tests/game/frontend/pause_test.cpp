/*
 * Opens and closes the pause menu with keys, pads and touch and checks that time, HUD, touch
 * controls and fighters stop and come back together. The helper expectPaused looks at all of these
 * at once, so a half-finished pause or resume fails. Other tests follow the focus through the
 * settings panel, hold a special across a pause and try to pause where it isn't allowed. Each
 * press or touch also runs the game for a moment, which counts towards the timings here.
 */
#include "game/frontend/pause/pause_menu.h"
#include "game/specials/special_sequence.h"
#include "menu_game.h"

namespace {

using engine::Key;
using engine::PadButton;
using testing_support::MenuGame;

void expectPaused(MenuGame& game, bool paused) {
    EXPECT_EQ(game.timeScale(), paused ? 0 : 1);
    EXPECT_EQ(game.find("Paused").isActive(), paused);
    EXPECT_EQ(game.find("HUD").isActive(), !paused);
    EXPECT_EQ(game.find("Touch Controls").isActive(), !paused);
    for (const int player : {0, 1}) {
        // A game for one has no second body, and asking for its fighter would make no sense.
        if (!game.body(player)) continue;
        EXPECT_EQ(game.fighter(player).movement->isEnabled(), !paused) << "player " << player;
    }
}

TEST(Pause, EveryDevicePausesAndResumesOnePlayerOrTwo) {
    using Step = std::function<void(MenuGame&)>;
    // Each pair is a way to pause and a way to resume. The second uses pad 1, which has to work
    // even when only one player is in the game.
    const std::pair<Step, Step> ways[]{
        {[](auto& game) { game.press(Key::Escape); }, [](auto& game) { game.press(Key::Escape); }},
        {[](auto& game) { game.press(PadButton::Start, 1); }, [](auto& game) { game.press(PadButton::A, 1); }},
        {[](auto& game) { game.press(PadButton::Start); }, [](auto& game) { game.press(PadButton::Start); }},
        {[](auto& game) { game.touch("Pause Button/Pause"); }, [](auto& game) { game.touch("Resume"); }},
    };
    for (const int players : {1, 2}) {
        MenuGame game;
        game.begin(players);
        // The ways follow each other in the same game, so each resume must leave things ready for
        // the next pause.
        for (const auto& [pause, resume] : ways) {
            pause(game);
            expectPaused(game, true);
            resume(game);
            expectPaused(game, false);
        }
    }
}

TEST(Pause, AfterTheSettingsOnlyTheResumeButtonResumes) {
    MenuGame game;
    game.begin(1);
    game.press(PadButton::Start);
    game.touch("Paused/Settings");
    game.press(PadButton::Start);
    EXPECT_TRUE(game.find("Pause Settings").isActive());
    game.press(PadButton::B);
    // Start closed the pause before the settings were visited, but after B it must leave the menu
    // open.
    game.press(PadButton::Start);
    expectPaused(game, true);
    // Backing out leaves the focus on the Settings button, so one step up reaches Resume. After
    // that Start pauses again as usual.
    game.press(PadButton::Up);
    game.press(PadButton::A);
    expectPaused(game, false);
    game.press(PadButton::Start);
    expectPaused(game, true);
}

TEST(Pause, BackingOutOfTheSettingsLeavesTheFocusOnTheirButton) {
    using Step = std::function<void(MenuGame&)>;
    // The steps run in this order. The last presses whatever has the focus, so the settings open
    // again only if the focus came back to their button.
    struct Way {
        Step open, back, confirm;
    };
    const Way ways[]{
        {[](auto& game) {
             game.press(PadButton::Start);
             game.press(PadButton::Down);
             game.press(PadButton::A);
         },
         [](auto& game) { game.press(PadButton::B); }, [](auto& game) { game.press(PadButton::A); }},
        {[](auto& game) {
             game.press(Key::Escape);
             game.press(Key::Down);
             game.press(Key::Enter);
         },
         [](auto& game) { game.press(Key::Escape); }, [](auto& game) { game.press(Key::Enter); }},
        {[](auto& game) {
             game.touch("Pause Button/Pause");
             game.touch("Paused/Settings");
         },
         [](auto& game) { game.touch("Pause Settings/Back"); }, [](auto& game) { game.press(Key::Enter); }},
    };
    // Every way gets a new game, since its last step leaves the settings open.
    for (const auto& [open, back, confirm] : ways) {
        MenuGame game;
        game.begin(1);
        open(game);
        ASSERT_TRUE(game.find("Pause Settings").isActive());
        back(game);
        expectPaused(game, true);
        EXPECT_EQ(game.focus(), "Settings");
        confirm(game);
        EXPECT_TRUE(game.find("Pause Settings").isActive());
    }
}

TEST(Pause, BackingOutWithThePadNeitherSpendsASpecialNorKillsItsButton) {
    for (const int players : {1, 2}) {
        MenuGame game;
        game.begin(players);
        // The last player: body 0 with pad 0 alone, body 1 with pad 1 when there are two.
        const engine::ObjectRef fighter = game.body(players - 1);
        fighter.component<game::pickupManager>()->currentState = game::PUSTATE::GEYS;
        game.press(PadButton::Start, players - 1);
        game.press(PadButton::B, players - 1);
        expectPaused(game, false);
        // Gives a special that B had set off by mistake time to spend the pickup before the state
        // is checked.
        game.run(3);
        EXPECT_EQ(fighter.component<game::pickupManager>()->currentState, game::PUSTATE::GEYS);
        EXPECT_TRUE(fighter.component<game::SpecialSequence>()->canspecial);
    }
}

TEST(Pause, ASpecialGoesOnAfterwardsWithItsFighterStillRooted) {
    MenuGame game;
    game.begin(1);
    game.body(0).component<game::pickupManager>()->currentState = game::PUSTATE::GEYS;
    game.tap(0, engine::Action::Special);
    game.run(0.6F);
    game.press(Key::Escape);
    // Time spent in the pause must not count. When x is read the special has run for about 0.85
    // seconds, 0.6 from above and 0.25 from the press that resumes.
    game.run(3);
    game.press(Key::Escape);
    const float x = game.body(0)->position().x;
    game.hold(0, engine::Action::Horizontal);
    game.run(1);
    // Compared exactly, as a rooted fighter doesn't move at all. Only in the second after this one
    // does the held direction carry it along.
    EXPECT_EQ(game.body(0)->position().x, x);
    game.run(1);
    EXPECT_GT(game.body(0)->position().x, x + 1);
}

TEST(Pause, ItStaysShutInTheMenuAndBehindTheGameOverScreen) {
    for (const int players : {1, 2}) {
        MenuGame game;
        game.begin(players);
        game.gameOver().gameover();
        game.run(1);
        game.press(Key::Escape);
        EXPECT_FALSE(game::PauseMenu::Instance->isPaused);
        game.touch("Game Over/Exit");
        ASSERT_EQ(game->sceneIndex(), 0);
        // The title scene must have a valid Instance as well, or this check couldn't read it.
        game.press(Key::Escape);
        EXPECT_FALSE(game::PauseMenu::Instance->isPaused);
    }
}

}  // namespace
