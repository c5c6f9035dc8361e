// The shipped game as a player meets it. Every key waits for the screen to show that the last one has been taken.

#include "engine/storage/preferences.h"
#include "real_window.h"

namespace {

using namespace testing_support;

/// A point on a control that is red while the control has the focus, from the top left corner.
struct Spot {
    // In pixels of the 1280 by 720 screen, as colorAt reads them.
    std::size_t x;
    std::size_t y;
};

constexpr Spot onePlayer{704, 396};
// The title screen opens on this one once a stage is stored, and on onePlayer before that.
constexpr Spot continueOne{1210, 400};
constexpr Spot twoPlayers{684, 484};
constexpr Spot chapters{670, 572};
constexpr Spot titleSettings{654, 660};
constexpr Spot quit{946, 660};
constexpr Spot resume{204, 282};
constexpr Spot pauseSettings{198, 378};
constexpr Spot mainMenu{190, 474};
constexpr Spot musicVolume{500, 200};

struct ShippedGame : RealWindow {
    // Polls one pixel for up to a minute, so a false answer means that the focus never got there.
    bool focusReaches(Spot spot) const { return turns(0xf0523c, spot.x, spot.y); }
    // A key that arrives before the last one is taken could act on the wrong control, so this
    // returns only once the focus is seen on the next.
    bool press(const std::string& key, Spot next) const { return send("key " + key) == 0 && focusReaches(next); }
    bool logs(const std::string& line) const {
        return eventually([&] { return read("output").find(line) != std::string::npos; });
    }
    // The running game writes these files from another process, so each poll opens them afresh
    // instead of keeping one Preferences.
    bool stores(const std::function<bool(const engine::Preferences&)>& holds) const {
        return eventually([&] {
            engine::Log log;
            platform::DiskFiles saves(scratch.folder / "saves");
            return holds(engine::Preferences(saves, log));
        });
    }
    bool reachesScene(int scene) const {
        return stores([&](const auto& stored) { return stored.getInt("p1current") == scene; });
    }
    /// From a running stage; it leaves the settings open.
    bool turnsMusicDownTo(float decibels) const {
        // Escape pauses with the focus on resume, one step down is the settings entry, and Return
        // opens it on the music volume, which Left lowers by one step.
        return press("Escape", resume) && press("Down", pauseSettings) && press("Return", musicVolume) &&
               send("key Left") == 0 &&
               stores([&](const auto& stored) { return stored.getFloat("CurVol") == decibels; });
    }
};

TEST_F(ShippedGame, IsStartedPausedAndQuitThenContinuesWithItsVolume) {
    const std::string firstStreetBegins = "Level2";
    ASSERT_TRUE(openDisplay());
    // Parks the pointer in the corner, away from all the spots whose colour is read.
    ASSERT_EQ(send("mousemove 10 10"), 0);

    Process firstRun(game(display, "--windowed --log"));
    ASSERT_TRUE(focusReaches(onePlayer) && focusWindow()) << read("output");
    send("key Return");
    ASSERT_TRUE(reachesScene(1));
    // The key stays down until the log shows the skip was taken, since a short tap might fall
    // between two moments that look for it.
    send("keydown space");
    ASSERT_TRUE(logs("Fader Has Ended")) << "only a skip leaves the opening by its gate";
    send("keyup space");
    ASSERT_TRUE(reachesScene(2));
    ASSERT_TRUE(turnsMusicDownTo(-1.8F));
    // Up from resume, the topmost entry, wraps round to the main menu at the bottom.
    ASSERT_TRUE(press("Escape", pauseSettings) && press("Up", resume) && press("Up", mainMenu));
    ASSERT_TRUE(press("Return", continueOne));
    ASSERT_TRUE(press("Left", onePlayer) && press("Down", twoPlayers) && press("Down", chapters));
    ASSERT_TRUE(press("Down", titleSettings) && press("Right", quit));
    send("key Return");
    // The game has to end by itself here, so this waits without sending a signal as stop would.
    ASSERT_EQ(firstRun.wait(), 0) << read("output");

    scratch.files.write("output", "");
    Process secondRun(game(display, "--windowed --log"));
    ASSERT_TRUE(focusReaches(continueOne) && focusWindow()) << read("output");
    send("key Return");
    ASSERT_TRUE(logs(firstStreetBegins));
    // Had the volume been lost between the runs, the same single step would give -1.8 again.
    EXPECT_TRUE(turnsMusicDownTo(-3.9F)) << "one step down from where the first run left it";
    EXPECT_EQ(secondRun.stop(), 0) << read("output");
    EXPECT_TRUE(reachesScene(2));
}

}  // namespace
