// The shipped game on the real window, speakers and devices, when something around it has gone wrong.

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/input/input.h"
#include "platform/desktop.h"
#include "playtest/bot/bot.h"
#include "playtest/game_run.h"
#include "scratch.h"
#include "virtual_pad.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace testing_support;
using testing::ElementsAre;
using testing::HasSubstr;

struct Mishap : testing::Test {
    void start(int scene, playtest::GameOptions options = {}) {
        options.quiet = true;
        // When a test starts again, the old desktop has to go before the run is replaced, because
        // it was given the files and the log of that run's world.
        desktop.reset();
        run.emplace(options);
        goHeadless("dummy");
        desktop.emplace("Test", true, world().assets().files(), world().log());
        run->startAt(join(scene));
    }
    World& world() { return run->world(); }

    /// Only some frames are shown and heard, since those take real time.
    bool botLeavesScene() {
        const int scene = world().sceneIndex();
        playtest::Bot bot(world(), 1, 1);
        // Gives up after 36,000 frames, ten minutes of play at 60 a second.
        for (int frame = 0; frame < 60 * 600 && world().sceneIndex() == scene; ++frame) {
            bot.act();
            // Frames 30, 130 and so on up to 930 go through the desktop, ten in all; the others
            // only step the run.
            frame % 100 == 30 && frame < 1000 ? desktop->runFrame(world()) : run->step();
        }
        // Ending up in a scene other than the next one, as after a lost game, counts as failure.
        return world().sceneIndex() == scene + 1;
    }

    /// Makes the scratch assets the shipped ones, as links.
    void linkAssets() const {
        const fs::path shipped = platform::assetFolder();
        fs::remove_all(scratch.folder / "assets");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(shipped)) {
            const fs::path link = scratch.folder / "assets" / entry.path().lexically_relative(shipped);
            fs::create_directories(link.parent_path());
            // Folders are made for real and only files are linked, so a test can remove one file
            // from the scratch tree and leave the shipped one alone.
            if (!entry.is_directory()) fs::create_symlink(entry, link);
        }
    }

    Scratch scratch;
    std::optional<playtest::GameRun> run;
    std::optional<platform::Desktop> desktop;
};

TEST_F(Mishap, AMissingVideoSoundOrPictureGivesOneWarningAndPlayGoesOn) {
    const std::pair<int, std::string> cases[] = {{7, "video/chapter2.mp4"},
                                                 {10, "video/kim_intro.mp4"},
                                                 {2, "audio/music/level1.ogg"},
                                                 {2, "art/places/row/sun.svg"}};
    for (const auto& [scene, file] : cases) {
        SCOPED_TRACE(file);
        // Built afresh for each case, which brings back the file that the case before removed.
        linkAssets();
        // Fails if the file was not there, so a renamed asset cannot turn the case into one where
        // nothing is missing.
        ASSERT_TRUE(fs::remove(scratch.assets.locate(file)));
        start(scene, {.assets = &scratch.assets});
        EXPECT_TRUE(botLeavesScene());
        EXPECT_THAT(run->warnings(), ElementsAre(HasSubstr(file)));
    }
}

TEST_F(Mishap, APictureThatLacksItsTextureTooStillGivesOneWarning) {
    start(2);
    // An Image and a Sprite ask for the same missing picture, yet one warning must do for both.
    run->startAtText("children: [{Canvas: {}, Image: {picture: gone, size: [90, 90]}}, {Sprite: {picture: gone}}]");
    desktop->runFrame(world());
    EXPECT_THAT(run->warnings(), ElementsAre(HasSubstr("art/gone.svg")));
}

/// While it lives, no file can grow, as on a full disk.
class FullDisk {
public:
    // The signal is already ignored here, since handler_ is initialised before the body runs.
    // Otherwise a write past the limit would kill the process instead of failing with an error.
    // Only the soft limit is lowered, to 8 bytes; the hard one stays, so the destructor may raise
    // it again.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit fewBytes{8, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit is lifted before the signal gets its old handler back, so no write can meet
        // the limit with the signal active.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

/// Plays the first street and quits; answers the warnings.
std::vector<std::string> playAndQuit(const fs::path& userFolder) {
    std::vector<std::string> warnings;
    std::optional<playtest::GameRun> run(playtest::GameOptions{.userFolder = userFolder});
    run->world().log().onWarning = [&](const std::string& line) { warnings.push_back(line); };
    run->startAt("2");
    playtest::Bot bot(run->world(), 1, 1);
    for (int frame = 0; frame < 60 * 600 && run->world().sceneIndex() == 2; ++frame) {
        bot.act();
        run->step();
    }
    EXPECT_EQ(run->world().sceneIndex(), 3);
    // Quitting happens here and not at the closing brace, so that warnings given while the run
    // shuts down are in the list before it is returned.
    run.reset();
    return warnings;
}

TEST_F(Mishap, AUserFolderThatCannotBeWrittenGivesOneWarningAndPlayGoesOn) {
    scratch.files.write("saves", "a file where the folder should be, which stops even the superuser");
    EXPECT_THAT(playAndQuit(scratch.folder / "saves"), ElementsAre(HasSubstr("cannot write")));
}

TEST_F(Mishap, AFullDiskGivesOneWarningAndKeepsTheOldSaves) {
    const std::string old = R"({"p1current": 16})";
    scratch.files.write("saves/preferences.json", old);
    // The temporary FullDisk lives until the end of the whole expression, so the limit covers both
    // play and quitting and is gone before the checks below. The old file has 17 bytes, more than
    // the 8 allowed, so overwriting it in place would leave it cut short.
    const auto warnings = (FullDisk(), playAndQuit(scratch.folder / "saves"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot write")));
    EXPECT_EQ(scratch.files.read("saves/preferences.json"), old);
    // No half-written file may be left beside the old one.
    EXPECT_THAT(scratch.files.list("saves"), ElementsAre("saves/preferences.json"));
}

TEST_F(Mishap, APadPulledOutInAFightLetsGoAndTheKeyboardPlaysOn) {
    start(2);
    std::optional<VirtualPad> pad(1);
    desktop->runFrame(world());
    pad->pushRight();
    desktop->runFrame(world());
    // The stick stays pushed to the right as last read, walking the player on until foes appear.
    for (int frame = 0; frame < 6000 && playtest::Survey(world()).foes.empty(); ++frame) run->step();
    ASSERT_FALSE(playtest::Survey(world()).foes.empty());
    pad->hold(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    desktop->runFrame(world());
    const PlayerInput& player = world().input().player(0);
    ASSERT_TRUE(player.held(Action::Block) && player.held(Action::Horizontal));

    pad.reset();
    // The tap is asked for after the pad has gone but before the next desktop frame, so rumbling a
    // pad that is no longer there must do no harm.
    desktop->hapticTap(Tap::Heavy);
    desktop->runFrame(world());
    EXPECT_FALSE(player.held(Action::Block) || player.held(Action::Horizontal));
    EXPECT_TRUE(botLeavesScene());
    EXPECT_THAT(run->warnings(), testing::IsEmpty());
}

}  // namespace
