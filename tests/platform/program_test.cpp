// The real program in a real window, on an X server of its own.

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/log.h"
#include "scratch.h"

namespace {

namespace fs = std::filesystem;
using engine::join;
using namespace testing_support;
using testing::HasSubstr;

/// A shell command that runs beside the test and never outlives it.
class Process {
public:
    explicit Process(const std::string& command) : id_(fork()) {
        if (id_ != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(127);
    }
    Process(const Process&) = delete;
    ~Process() { stop(); }

    /// Both answer its exit code, or -1 if a signal killed it.
    int wait() {
        int status = 0;
        const bool exited = id_ > 0 && waitpid(std::exchange(id_, 0), &status, 0) > 0 && WIFEXITED(status);
        return exited ? WEXITSTATUS(status) : -1;
    }
    int stop() {
        if (id_ > 0) kill(id_, SIGTERM);
        return wait();
    }

private:
    pid_t id_;
};

/// Two buttons, at the top left, that each cover the screen with a colour.
constexpr const char* scene = R"(children:
  - Canvas: {}
    children:
      - {at: [640, 360], Image: {size: [1280, 720], color: "#ff0000"}}
      - {name: green, active: false, at: [640, 360], Image: {size: [1280, 720], color: "#00ff00"}}
      - {name: blue, active: false, at: [640, 360], Image: {size: [1280, 720], color: "#0000ff"}}
      - {at: [100, 680], Button: {size: [60, 60], first: true, onPress: [{show: blue}]}}
      - {at: [100, 580], Button: {size: [60, 60], onPress: [{show: green}]}})";

struct Program : testing::Test {
    Program() {
        // The program finds its assets beside itself, so a copy plays the test's scene.
        fs::copy_file(platform::assetFolder().parent_path() / "knuckle-row", scratch.folder / "knuckle-row");
        scratch.assets.write("scenes/00_test.yaml", scene);
    }

    std::string path(const std::string& file) const { return join("'", scratch.files.locate(file), "'"); }
    std::string read(const std::string& file) const { return scratch.files.read(file).value_or(""); }
    std::string game(const std::string& environment, const std::string& options) const {
        return join("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ",
                    environment, " ", path("knuckle-row"), " --user-dir ", path("saves"), " ", options, " >",
                    path("output"), " 2>&1");
    }

    /// As 0xRRGGBB. The server keeps its screen in a file, whose last bytes are the pixels.
    int colorAt(std::size_t x, std::size_t y) const {
        const std::string screen = read("Xvfb_screen0");
        const std::size_t fromEnd = ((720 - y) * 1280 - x) * 4;
        if (screen.size() < fromEnd) return -1;
        const auto byte = [&](std::size_t index) { return std::uint8_t(screen[screen.size() - fromEnd + index]); };
        return byte(2) << 16 | byte(1) << 8 | byte(0);
    }
    bool turns(int color, std::size_t x = 320, std::size_t y = 360) const {
        return eventually([&] { return colorAt(x, y) == color; });
    }

    Scratch scratch;
};

TEST_F(Program, AnswersKeysAndClicksAndKeepsItsShapeInAnyWindow) {
    const Process server(
        join("Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 -fbdir ", path(""), " >", path("display")));
    ASSERT_TRUE(eventually([&] { return read("display").ends_with('\n'); }));
    const std::string display = join("DISPLAY=:", std::stoi(read("display")));
    const auto send = [&](const std::string& input) {
        return Process(join("env ", display, " xdotool ", input)).wait();
    };

    Process program(game(display, "--windowed"));
    ASSERT_TRUE(turns(0xff0000)) << read("output");
    ASSERT_EQ(send("search --name 'Knuckle Row' windowfocus --sync"), 0);
    send("key --delay 100 Down Return");
    ASSERT_TRUE(turns(0x00ff00));

    // Half as wide: the picture is half as high too, with bars above and below.
    send("search --name 'Knuckle Row' windowsize 640 720");
    ASSERT_TRUE(eventually([&] { return colorAt(320, 175) == 0 && colorAt(320, 185) == 0x00ff00; }));
    send("mousemove 50 200 click 1");
    EXPECT_TRUE(turns(0x0000ff));

    EXPECT_EQ(program.stop(), 0) << read("output");
}

TEST_F(Program, WithoutADisplayItSaysSoAndFails) {
    EXPECT_EQ(Process(game("", "")).wait(), 1);
    EXPECT_THAT(read("output"), HasSubstr("no display"));
}

TEST_F(Program, ExplainsItsOptions) {
    EXPECT_EQ(Process(game("", "--help")).wait(), 0);
    for (const char* option : {"--windowed", "--user-dir", "--log"}) EXPECT_THAT(read("output"), HasSubstr(option));
    EXPECT_EQ(Process(game("", "--user-dir")).wait(), 2);
}

}  // namespace
