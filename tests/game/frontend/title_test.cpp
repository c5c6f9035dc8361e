/*
 * Walks through the title screen, its chapters and its settings as a player would and checks what
 * ends up in the preferences, the bool store, the mixer and the record. Scenes to continue and
 * settings live in the preferences, unlocked levels in the bool store, which is why deleting the
 * saves leaves the levels alone. The restart tests close the game and open the menu again to see
 * that stored values are applied. The last test swaps in a host that notes what the game asks of
 * the device.
 */
#include <set>

#include "engine/render/sprite.h"
#include "engine/storage/bool_store.h"
#include "engine/ui/slider.h"
#include "game/frontend/menu/level_unlocks.h"
#include "menu_game.h"

namespace {

using engine::Key;
using engine::PadButton;
using testing_support::MenuGame;

/// Every control of the screen that is showing is big enough for a thumb and can be reached with a pad.
void expectAllWithinReach(MenuGame& game) {
    // The first control comes from the current focus, so the screen must already have one when
    // this is called.
    const auto controls = game->ui().usableControls();
    ASSERT_FALSE(controls.empty());
    std::vector<engine::Ref<engine::Control>> reached{game->ui().focused()};
    // A search outwards from the focus: each control found is added to the list and later tried in
    // all four directions, until nothing new turns up. It counts by index because adding to a
    // vector can invalidate its iterators.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const PadButton direction : {PadButton::Up, PadButton::Down, PadButton::Left, PadButton::Right}) {
            // The previous press may have moved the focus, so each direction starts from the same
            // control again.
            reached[next]->select();
            game.press(direction);
            const auto focused = game->ui().focused();
            if (std::ranges::count(reached, focused) == 0) reached.push_back(focused);
            EXPECT_TRUE(focused->focusMark.isActive()) << game.focus();
        }
    }
    for (const auto& control : controls) {
        // The list holds no control twice, so a count of 0 means that no chain of presses leads to
        // it.
        EXPECT_EQ(std::ranges::count(reached, control), 1) << control->object().name().text();
        EXPECT_GE(std::min(control->size.x, control->size.y), 80) << control->object().name().text();
    }
}

TEST(Title, EveryScreenWorksByTouchAndPadAlsoAfterAGame) {
    MenuGame game;
    game.begin(1);
    game.press(Key::Escape);
    expectAllWithinReach(game);
    game.touch("Paused/Settings");
    expectAllWithinReach(game);
    game.press(PadButton::B);
    game.touch("Paused/Main Menu");
    ASSERT_EQ(game->sceneIndex(), 0);
    EXPECT_TRUE(game.mode().isMenu && !game.mode().isSinglePlayer);
    EXPECT_EQ(game.track(), "music/menu");

    game.run(2);
    expectAllWithinReach(game);
    for (const std::string button : {"Chapters", "Controls", "Settings"}) {
        game.touch("Title/" + button);
        EXPECT_FALSE(game.find("Title").isActive());
        expectAllWithinReach(game);
        game.press(PadButton::B);
        EXPECT_EQ(game.focus(), button);
    }
    game.touch("Quit");
    EXPECT_TRUE(game->isQuitting());
}

TEST(Title, ContinueWithNothingStoredStaysInTheMenu) {
    MenuGame game;
    game.openMenu();
    // The number of loads would also reveal a reload of the menu, which the scene index alone
    // would hide.
    const int loads = game->sceneLoads();
    game.touch("Continue One");
    game.touch("Continue Two");
    EXPECT_EQ(game->sceneLoads(), loads);
    EXPECT_EQ(game.track(), "music/menu");
    EXPECT_EQ(game.focus(), "One Player");
}

TEST(Title, AGameThatWasClosedWhilePausedContinuesInItsModeWithItsStagesMusic) {
    for (const int players : {1, 2}) {
        MenuGame game;
        game.writeStage(22, "[{name: Music, music: {bossmusic: true}}]");
        game.beginAt(22, players);
        game.run(0.1F);
        game.press(Key::Escape);
        // Closed while paused, without going through the menu, so the scene and the mode must have
        // been stored before this.
        game.restart();

        game.openMenu();
        EXPECT_EQ(game.focus(), players == 1 ? "Continue One" : "Continue Two");
        // Chapter 4 opens with scene 20 and chapter 5 with scene 23, so scene 22 belongs to
        // chapter 4.
        EXPECT_EQ(game.get<engine::Text>(game.focus() + "/Caption").text, "CHAPTER 4");
        game.press(Key::Enter);
        EXPECT_EQ(game->sceneIndex(), 22);
        EXPECT_EQ(game.mode().isMultiplayer, players == 2);
        EXPECT_EQ(game.track(), "music/boss");
    }
}

TEST(Title, ChaptersOpenAfterAMomentAndStartAGameThatStoresThem) {
    const int openings[]{1, 7, 14, 20, 23, 28, 32};
    for (int chapter = 1; chapter <= 7; ++chapter) {
        // Even chapters are played by two and odd ones by one, which covers both modes without
        // doubling the games.
        const bool together = chapter % 2 == 0;
        const std::string card = engine::join("Chapter ", chapter);
        MenuGame game;
        game.openMenu();
        // Right after the menu opens only the first card can be used. The others need the two
        // seconds below before a touch works.
        EXPECT_EQ(game.get<engine::Button>(card).interactable, chapter == 1);
        game.run(2);
        game.touch("Chapters");
        if (together) game.touch("Together");
        game.touch(card);
        EXPECT_EQ(game->sceneIndex(), openings[chapter - 1]);
        EXPECT_EQ(game.mode().isMultiplayer, together);
        EXPECT_EQ(game.mode().isSinglePlayer, !together);
        for (int level = 1; level <= 7; ++level) {
            // Starting a chapter stores it and the ones before it: chapter 3 sets Level1 to Level3
            // and leaves Level4 to Level7 unset.
            EXPECT_EQ(game->boolStore().get(engine::join("Level", level)), level <= chapter) << card << ", " << level;
        }
    }
}

TEST(Title, AHolderSetToUnlockStoresNothing) {
    MenuGame game;
    game.beginAt(14);
    // Has to be set before the step. Scene 14 opens chapter 3, and without this flag starting
    // there stores Level2.
    game::savegame::Instance->unlock = true;
    game.step();
    EXPECT_FALSE(game->boolStore().get("Level2"));
}

TEST(Title, DeletingSavesAsksFirstAndKeepsTheLevels) {
    MenuGame game;
    game.beginAt(7);
    game.run(0.1F);
    // Calls the menu's method by name, so the game is left without opening the pause first.
    game.find("Pause Menu")->call("Exit");
    game.run(0.1F);
    game.touch("Title/Settings");
    // Moves the music volume away from 0, so that the check after deleting has something to see
    // undone. Tough does the same for the difficulty.
    game.press(Key::Left);
    game.touch("Settings Screen/Tough");
    game.touch("Delete Saves");
    // The question opens with the focus on the choice that keeps the saves, so a hasty Enter
    // deletes nothing.
    game.press(Key::Enter);
    EXPECT_EQ(game.preferences().getInt("p1current"), 7);

    game.touch("Delete Saves");
    game.touch("Delete Screen/Delete");
    EXPECT_FALSE(game.preferences().hasKey("p1current"));
    EXPECT_FALSE(game.get<engine::Button>("Continue One").interactable);
    // Volume and difficulty are back at their defaults, 0 decibels and 1.
    EXPECT_EQ(game->mixer().decibels("music"), 0);
    EXPECT_EQ(game.record().Difficulty, 1);
    EXPECT_TRUE(game->boolStore().get("Level2"));
}

TEST(Settings, WhatIsStoredAppliesBeforeAnyPanelIsOpened) {
    MenuGame game;
    // Written before the menu opens, because the stored values are applied without a visit to the
    // settings. The -9 is taken as it is, while 60 is out of range and becomes 0.
    game.preferences().setFloat("CurVol", -9);
    game.preferences().setFloat("fxVol", 60);
    game.preferences().setInt("difficulty", 2);
    game.openMenu();
    EXPECT_EQ(game->mixer().decibels("music"), -9);
    EXPECT_EQ(game->mixer().decibels("effects"), 0) << "a wild value must not deafen anyone";
    EXPECT_EQ(game.record().Difficulty, 2);
    EXPECT_TRUE(game.get<engine::Toggle>("Settings Screen/Tough").isOn());
}

TEST(Settings, TheLowestStepIsSilentAlsoAfterARestart) {
    // The highest gain among the voices, or 0 when there are none. The check that the menu's track
    // plays therefore matters: it tells a muted voice from a missing one.
    const auto loudest = [](MenuGame& game) {
        float gain = 0;
        for (const engine::Voice& voice : game->mixer().voices()) gain = std::max(gain, game->mixer().gain(voice));
        return gain;
    };
    MenuGame game;
    game.openMenu();
    game.touch("Title/Settings");
    // More presses than the slider has steps, so it ends at the bottom wherever it started. Down
    // then moves on to the effects.
    for (int step = 0; step < 10; ++step) game.press(Key::Left);
    game.press(Key::Down);
    for (int step = 0; step < 10; ++step) game.press(Key::Left);
    EXPECT_EQ(loudest(game), 0);

    game.run(2);
    game.restart();
    game.openMenu();
    EXPECT_EQ(game.track(), "music/menu");
    EXPECT_EQ(loudest(game), 0);
    game.touch("Title/Settings");
    // A single step up from the bottom must already be audible.
    game.press(Key::Right);
    EXPECT_GT(loudest(game), 0);
}

TEST(Settings, ThePauseMenusPanelFollowsWhatTheMainMenusHasSetSince) {
    MenuGame game;
    game.begin(1);
    game.press(Key::Escape);
    game.touch("Paused/Settings");
    EXPECT_EQ(game.preferences().getInt("difficulty"), 1);
    game.touch("Pause Settings/Tough");
    EXPECT_EQ(game.record().Difficulty, 2);
    game.press(Key::Escape);
    game.touch("Paused/Main Menu");

    game.touch("Title/Settings");
    game.touch("Settings Screen/Gentle");
    // The touch lands on the slider's own position and sets it to -12, the value expected in the
    // pause menu below.
    game.touch("Settings Screen/Effects Volume");
    // Started through the launcher because the menu is open already; beginAt would open it anew.
    game.launcher().Singleplayer(MenuGame::stage);
    game->settle();
    game.run(0.1F);
    game.press(Key::Escape);
    game.touch("Paused/Settings");
    EXPECT_TRUE(game.get<engine::Toggle>("Pause Settings/Gentle").isOn());
    EXPECT_FALSE(game.get<engine::Toggle>("Pause Settings/Tough").isOn());
    // Opening the panel must not write its earlier choice, 2, over the 0 that the main menu has
    // stored since.
    EXPECT_EQ(game.preferences().getInt("difficulty"), 0);
    EXPECT_EQ(game.get<engine::Slider>("Pause Settings/Effects Volume").value(), -12);
    EXPECT_EQ(game.preferences().getFloat("fxVol"), -12);
}

TEST(Title, TheLogosGlintPlaysASpriteAnimationOnAnImage) {
    MenuGame game;
    game.openMenu();
    std::set<std::string> pictures;
    // Long enough for the animation to show all of its four pictures; the set ignores repeats.
    for (int frame = 0; frame < 120; ++frame) {
        game.step();
        pictures.insert(game.get<engine::Image>("Glint").picture.string());
    }
    EXPECT_EQ(pictures.size(), 4);
    // The frames are shown by the Image, so the Sprite on the same object stays switched off.
    EXPECT_FALSE(game.get<engine::Sprite>("Glint").isEnabled());
}

TEST(Title, TheDeviceIsAskedForWhatTheScenesNeed) {
    // Notes each request in a set, so neither the order nor the number of repeats matters, but an
    // unexpected kind of request fails the comparison. It is declared before the game that points
    // to it and so outlives it.
    struct Device : engine::Host {
        std::set<std::string> asked;
        void setTargetFrameRate(int rate) override { asked.insert(engine::join(rate, " fps")); }
        void setQualityLevel(int level) override { asked.insert(engine::join("quality ", level)); }
        void hapticTap(engine::Tap /*strength*/) override { asked.insert("tap"); }
        void releaseUnusedAssets() override { asked.insert("release"); }
        void requestReview() override { asked.insert("review"); }
    } device;
    MenuGame game;
    game.host = &device;
    // Replaces the opening with a scene that passes straight on to 39, so a single touch takes the
    // game from the title to that scene.
    game.write("scenes/01_opening.yaml", "children: [{transload: {level: 39}}]");
    game.openMenu();
    game.touch("One Player");
    EXPECT_EQ(game->sceneIndex(), 39);
    EXPECT_EQ(device.asked, (std::set<std::string>{"65 fps", "quality 1", "tap", "release", "review"}));
}

}  // namespace
