/*
 * Checks which track plays for a set of flags, for a scene's own music entry, for the shipped
 * scenes and at a checkpoint. The controller keeps the flags, and PlayMusic turns them into a
 * track, so changing flags alone doesn't have to change what is heard. The tests read the outcome
 * through track(), which is empty when nothing plays. Stage files have to be written before
 * beginAt loads them.
 */
#include "engine/ui/graphics.h"
#include "game/frontend/music/music_controller.h"
#include "menu_game.h"

namespace {

using testing_support::MenuGame;

TEST(Music, TheLastSetFlagWinsUnlessItIsTheMenuOrACutscene) {
    // With several flags set the later kind wins: level8 over level3, BassTrack over a level,
    // Dialogue over BassTrack. The menu beats them and a cutscene as well, while a cutscene
    // without the menu flag silences level2.
    const std::pair<game::MusicFlags, std::string> cases[]{
        {{.level1 = true}, "music/level1"},
        {{.level3 = true, .level8 = true}, "music/level8"},
        {{.level3 = true, .BassTrack = true}, "music/boss"},
        {{.BassTrack = true, .Underground = true, .Dialogue = true}, "music/dialogue"},
        {{.isMenu = true, .BassTrack = true, .cutscene = true}, "music/menu"},
        {{.level2 = true, .cutscene = true}, ""},
        {{}, ""},
    };
    MenuGame game;
    game.openMenu();
    for (const auto& [flags, track] : cases) {
        // Replaces the whole set, so no flag of the previous case is left over.
        game::musicController::Instance->flags() = flags;
        game::musicController::Instance->PlayMusic();
        EXPECT_EQ(game.track(), track);
    }
}

TEST(Music, TheSceneTableSetsFlagsButTheTrackPlaysOn) {
    MenuGame game;
    game.writeStage(18, "[{name: Music, music: none}]");
    game.beginAt(18);
    game.step();
    EXPECT_EQ(game.track(), "music/menu");
    // Scene 18 has set its flags by now, but the menu's track goes on until this call picks the
    // new one.
    game::musicController::Instance->PlayMusic();
    EXPECT_EQ(game.track(), "music/boss");
}

TEST(Music, AScenesOwnTrackYieldsToTheMenusButNotToAnotherScenes) {
    MenuGame game;
    game.writeStage(15, "[{name: Music, music: {level3: true}}]");
    game.writeStage(24, "[{name: Music, music: {undergroundmusic: true}}]");
    game.beginAt(15);
    game.step();
    EXPECT_EQ(game.track(), "music/menu");
    // Loaded straight from scene 15 and not from the menu, so this time the scene's own track does
    // start.
    game->loadScene(24);
    game.step();
    EXPECT_EQ(game.track(), "music/underground");
}

TEST(Music, EveryShippedScenePlaysItsTrackHoweverItIsReached) {
    const std::pair<std::string, std::vector<int>> tracks[]{
        {"", {1, 7, 14, 20, 23, 28, 32, 39}},
        {"music/level1", {2, 3, 4, 5}},
        {"music/level2", {8, 9, 11}},
        {"music/level3", {15, 16, 17, 18}},
        {"music/level4", {21}},
        {"music/level5", {24}},
        {"music/underground", {25}},
        {"music/level6", {29}},
        {"music/level7", {33, 34, 35, 36}},
        {"music/level8", {37}},
        {"music/dialogue", {12, 13, 27, 31}},
        {"music/boss", {6, 10, 19, 22, 26, 30, 38}},
    };
    MenuGame game;
    const auto load = [&game](int scene) {
        game->loadScene(scene);
        game.run(0.1F);
    };
    for (const auto& [track, scenes] : tracks) {
        for (const int scene : scenes) {
            // The stored scene is where Continue One goes.
            game.preferences().setInt("p1current", scene);
            game.openMenu();
            EXPECT_EQ(game.track(), "music/menu");
            game.record().P1HasDied = true;  // So that it goes on in that very scene.
            game.touch("Continue One");
            ASSERT_EQ(game->sceneIndex(), scene);
            EXPECT_EQ(game.track(), track) << "continued in " << scene;
            load(scene);
            EXPECT_EQ(game.track(), track) << "retried in " << scene;
            // Coming from the neighbour makes the track change where the two differ: scene 11
            // plays level2, which must give way to the dialogue of 12. For scene 1 the neighbour
            // is the menu itself.
            load(scene - 1);
            load(scene);
            EXPECT_EQ(game.track(), track) << "walked into " << scene;
        }
    }
}

TEST(Checkpoint, StartsItsChaptersTrackAndShowsTheBannerWhereOneIsDue) {
    const std::tuple<int, std::string, bool> cases[]{
        {2, "music/level1", false},      {5, "music/level1", true},  {21, "music/level4", false},
        {25, "music/underground", true}, {37, "music/level8", true}, {3, "music/menu", false},
    };
    for (const auto& [scene, track, banner] : cases) {
        MenuGame game;
        game.writeStage(scene, "[{extends: stage/checkpoint}]");
        game.beginAt(scene);
        const auto& image = game.get<engine::Image>("Checkpoint/Banner");
        // The banner is due at about 3 seconds: still off at 2.9, on at 3.1 and gone again at 5.1.
        // The track must have started before it.
        game.run(2.9F);
        EXPECT_EQ(game.track(), track) << scene;
        EXPECT_FALSE(image.isEnabled());
        game.run(0.2F);
        EXPECT_EQ(image.isEnabled(), banner) << scene;
        EXPECT_EQ(game.get<engine::AudioSource>("AiAudioManager").isPlaying(), banner) << scene;
        game.run(2);
        EXPECT_FALSE(image.isEnabled());
    }
}

}  // namespace
