#include "engine/ui/graphics.h"
#include "game/frontend/music/music_controller.h"
#include "menu_game.h"

namespace {

using testing_support::MenuGame;

TEST(Music, TheLastSetFlagWinsUnlessItIsTheMenuOrACutscene) {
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
    game->loadScene(24);
    game.step();
    EXPECT_EQ(game.track(), "music/underground");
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
