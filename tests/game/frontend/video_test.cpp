/*
 * Plays scenes through simulated devices and game time, then checks what is shown, what is heard
 * and which scene follows. The video scene tests begin at a scene index and let it play or hold a
 * skip, with timeToLeave measuring how long the index stays the same. The boss intro tests go
 * through beginIntro, which writes a stage wired by object names, and expectFightIsOn, which
 * checks the same set of objects held back or released. The last two tests cover the controls hint
 * and the loading of an asset bundle.
 */
#include "engine/animation/timeline_player.h"
#include "game/enemies/movement/enemy_movement.h"
#include "game/frontend/video/video_scene.h"
#include "menu_game.h"

namespace {

using engine::Key;
using testing_support::MenuGame;

/// Game seconds until the scene is left.
double timeToLeave(MenuGame& game) {
    // The wait ends at any other index, so callers check separately where they arrived. A wait
    // that runs out fails the expectation but still returns the time spent.
    const int scene = game->sceneIndex();
    const double begin = game->clock().time();
    EXPECT_TRUE(game.runUntil([&] { return game->sceneIndex() != scene; }, 90));
    return game->clock().time() - begin;
}

TEST(VideoScene, EachPlaysWithoutMusicForItsTimeAndLeadsOn) {
    for (const int scene : {7, 14, 20, 23, 28, 32, 39}) {
        MenuGame game;
        // Scene 39 wraps round to (39 + 1) % 40 = 0, so it needs no stage 40 written for it.
        if (scene != 39) game.writeStage(scene + 1);
        game.beginAt(scene);
        game.step();
        EXPECT_EQ(game.track(), "");
        EXPECT_TRUE(game.mode().isVideo && game.get<engine::VideoPlayer>("Video").isPlaying());
        EXPECT_FALSE(game.find("Black").isActive());
        // Copied while this scene is current, because timeToLeave runs on into the next one.
        const float videotime = game.get<game::load>("Loader").videotime;
        EXPECT_NEAR(timeToLeave(game), videotime + 1.1, 0.06);
        EXPECT_EQ(game->sceneIndex(), (scene + 1) % 40);
    }
}

TEST(VideoScene, TheOpeningPlaysItsSecondVideoToTheEnd) {
    MenuGame game;
    game.beginAt(1, 2);
    const auto& video = game.get<engine::VideoPlayer>("Video");
    // Just past the Loader's videotime, when the second video must have taken over. The 0.05 s it
    // has already played fall within the tolerance of 0.1 below.
    game.run(game.get<game::load>("Loader").videotime + 0.05F);
    EXPECT_TRUE(video.isPlaying());
    EXPECT_EQ(video.file().text(), "streaming/opening_2.mp4");
    // The reference points into scene 1, so the length is copied before that scene is left.
    const float length = video.length();
    EXPECT_NEAR(timeToLeave(game), length + 1.1, 0.1);
    EXPECT_EQ(game->sceneIndex(), 2);
}

/// Holds the skip in the opening until its second video starts; answers the game time at which it did.
double skipToTheSecondVideo(MenuGame& game, int players) {
    game.beginAt(1, players);
    game.run(0.5F);
    // Space is still down on return. The caller either releases it or keeps holding to go on
    // skipping.
    game.devices().setKey(Key::Space, true);
    EXPECT_TRUE(game.runUntil([&] { return game.get<game::load>("Loader").noOfClicks == 1; }, 3));
    return game->clock().time();
}

TEST(VideoScene, ASkipToTheSecondVideoLetsItPlayToItsEnd) {
    for (const int players : {1, 2}) {
        MenuGame game;
        const double begun = skipToTheSecondVideo(game, players);
        game.devices().setKey(Key::Space, false);
        const auto& video = game.get<engine::VideoPlayer>("Video");
        EXPECT_EQ(video.file().text(), "streaming/opening_2.mp4");
        const float length = video.length();
        ASSERT_LT(begun + 5, game.get<game::load>("Loader").videotime) << "long before the first video would end";

        // Past the moment at which the first video would have handed over by itself, until the scene is left.
        float played = 0;
        // The scene index is tested before each read of the video, so the reference is not used
        // once scene 1 is left. The limit of 60 s ends the loop if the scene never changes.
        for (game.step(); game->sceneIndex() == 1 && game->clock().time() < begun + 60; game.step()) {
            // Equal times are allowed, as the video may stand at its end before the scene changes.
            // A restart after 4 s would report a time near 0 and fail here.
            ASSERT_GE(video.time(), played) << "started over at " << game->clock().time();
            played = video.time();
        }
        EXPECT_NEAR(played, length, 0.05);
        EXPECT_NEAR(game->clock().time() - begun, length + 1.1, 0.1);
        EXPECT_EQ(game->sceneIndex(), 2);
    }
}

TEST(VideoScene, HoldingOnSkipsTheSecondVideoToo) {
    MenuGame game;
    // The helper leaves Space down, so the second skip builds up without a new press.
    skipToTheSecondVideo(game, 1);
    // The exit's fade may load the next scene before the skip's own wait is over.
    EXPECT_LT(timeToLeave(game), 2.05);
    EXPECT_EQ(game->sceneIndex(), 2);
}

TEST(VideoScene, AnyDeviceHeldForTwoSecondsSkipsAndLettingGoStartsOver) {
    // Each entry presses or releases one device, so the same steps below serve the keyboard, a
    // pad, a finger and the mouse.
    const std::function<void(engine::Devices&, bool)> holds[]{
        [](auto& devices, bool down) { devices.setKey(Key::Space, down); },
        [](auto& devices, bool down) { devices.setPadButton(1, engine::PadButton::A, down); },
        [](auto& devices, bool down) {
            down ? devices.setTouch(0, {600, 300}) : devices.liftTouch(0);
        },
        [](auto& devices, bool down) {
            devices.moveMouse({600, 300});
            devices.setMouseButton(down);
        },
    };
    for (const auto& hold : holds) {
        MenuGame game;
        game.beginAt(39);
        game.step(2);
        hold(game.devices(), true);
        game.run(1.5F);
        // 1.5 s of the 2 s needed is a share of 0.75.
        EXPECT_NEAR(game.get<engine::Image>("Skip Hint/Progress").share, 0.75, 0.03);
        hold(game.devices(), false);
        // The release has to last over some steps to be noticed before the next press.
        game.step(2);
        hold(game.devices(), true);
        // Counted from the second press. Had the first 1.5 s been kept, the scene would be left
        // after about 0.6 s.
        EXPECT_NEAR(timeToLeave(game), 2.12, 0.06);
    }
}

TEST(VideoScene, AMovingFingerNeitherCountsNorStartsOver) {
    MenuGame game;
    game.beginAt(39);
    game.devices().setTouch(0, {100, 300});
    game.run(1);
    const float held = game.get<game::load>("Loader").holdtime;
    // 44 steps, each with the finger at a new place from x = 120 to 980, so none of them is a
    // still hold.
    for (float x = 120; x < 1000; x += 20) {
        game.devices().setTouch(0, {x, 300});
        game.step();
    }
    // Without this, a hold time that never left 0 would satisfy the equality below.
    EXPECT_GT(held, 0.9);
    EXPECT_EQ(game.get<game::load>("Loader").holdtime, held);
}

// The fields are spliced in after a comma inside the braces of VideoStart, so they must be bare
// key and value pairs, while children must be a complete list. Names such as Bar and Throne tie
// the intro to the objects listed before it.
void beginIntro(MenuGame& game, int players, const std::string& fields, const std::string& children = "[]") {
    game.writeStage(
        10,
        "[{name: Bar}, {name: Kim, extends: enemies/punk, at: [30, -3]}, {name: Eddy}, {name: Last},"
        " {name: Throne}, {extends: video/boss_intro, children: " +
            children +
            ", VideoStart: {vid: kim_intro, BossUI: Bar, Kimbossdelay: true, BOSS: Kim, Eddybossdelay: true,"
            " Eddy: Eddy, lastboss: true, endboss: Last, idorvs: Throne, " +
            fields + "}}]");
    game.beginAt(10, players);
    game.run(0.3F);
}

void expectFightIsOn(MenuGame& game, bool on) {
    for (const char* name : {"HUD", "Touch Controls", "Bar", "Eddy", "Last", "Throne"}) {
        EXPECT_EQ(game.find(name).isActive(), on) << name;
    }
    EXPECT_EQ(game.find("Cover").isActive(), !on);
    EXPECT_EQ(game.mode().isVideo, !on);
    // Kim is not among the names above, since he stays in the scene during the intro and is held
    // back by a speed of 0.
    EXPECT_EQ(game.get<game::EnemyMovement>("Kim").moveSpeed, on ? 6 : 0);
    EXPECT_EQ(game.get<engine::AudioSource>("Music Manager").volume, on ? 1 : 0.5F);
    for (const int player : {0, 1}) {
        // With one player the second body is empty and there is no fighter to ask.
        if (!game.body(player)) continue;
        EXPECT_EQ(game.fighter(player).movement->isEnabled(), on);
        EXPECT_EQ(game.fighter(player).combat->isEnabled(), on);
    }
}

TEST(BossIntro, HoldsEveryoneBackUntilItsVideoEndsEvenAcrossAPause) {
    for (const int players : {1, 2}) {
        MenuGame game;
        beginIntro(game, players, "videoname: kim_intro.mp4");
        const auto& video = game.get<engine::VideoPlayer>("Video");
        EXPECT_EQ(video.file().text(), players == 1 ? "video/kim_intro.mp4" : "streaming/kim_intro.mp4");
        expectFightIsOn(game, false);
        game.press(Key::Escape);
        // A whole video length passes while paused. If the video ran on meanwhile, it would be
        // over and the fight would already be on.
        game.run(video.length());
        game.press(Key::Escape);
        expectFightIsOn(game, false);
        game.run(video.length());
        expectFightIsOn(game, true);
    }
}

TEST(BossIntro, AVideoThatCannotPlayCountsAsEnded) {
    // Three ways to fail: a file that is not there, a disabled player component and an inactive
    // object.
    const std::pair<std::string, std::string> faults[]{
        {"videoname: missing.mp4", "[]"},
        {"videoname: kim_intro.mp4", "[{name: Video, VideoPlayer: {enabled: false}}]"},
        {"videoname: kim_intro.mp4", "[{name: Video, active: false}]"},
    };
    for (const auto& [fields, children] : faults) {
        MenuGame game;
        beginIntro(game, 2, fields, children);
        expectFightIsOn(game, true);
        game.takeWarnings();
    }
}

TEST(ControlsHint, StartsOnceAndSuitsThePlayersAndTheirDevice) {
    // Runs the names of the unveiled images together, so one comparison shows both that the right
    // image is there and that no other is.
    const auto shown = [](MenuGame& game) {
        std::string names;
        game.find("Hint")->walk([&](const engine::Object& part) {
            if (part.component<engine::Image>() && !engine::isVeiled(part)) names += part.name().text();
        });
        return names;
    };
    for (const int players : {1, 2}) {
        MenuGame game;
        game.begin(players, "[{extends: stage/controls_hint}]");
        EXPECT_EQ(shown(game), players == 1 ? "Keys" : "Everything");
        game.press(engine::PadButton::X);
        EXPECT_EQ(shown(game), players == 1 ? "Pad" : "Everything");
        game.touch("SpawnPoint");
        EXPECT_EQ(shown(game), "Touch");

        // Only 0.1 s passes at each spot, so a timeline begun again from zero at either would
        // stand far below 1.5.
        for (const float x : {20.F, 4.F}) {
            game.body(0)->setPosition({x, -3});
            game.run(0.1F);
        }
        EXPECT_GT(game.get<engine::TimelinePlayer>("Controls Hint").time(), 1.5F);
    }
}

TEST(AssetBundle, AddsItsObjectOrSaysThatItCannot) {
    for (const bool sound : {true, false}) {
        MenuGame game;
        game.write("streaming/level2.yaml", sound ? "level2Main: {name: Stalls}" : "[]");
        game.begin(1, "[{AssetBundleLoad: {}}]");
        // The copy may be named after the bundle's key or after the object itself; either counts
        // as added.
        EXPECT_EQ(game.find("level2Main(Clone)") || game.find("Stalls(Clone)"), sound);
        EXPECT_EQ(game.logged("Failed to load AssetBundle!"), !sound);
        game.takeWarnings();
    }
}

}  // namespace
