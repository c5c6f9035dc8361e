// The real program in a real window, on an X server of its own.

#include <gmock/gmock.h>

#include "real_window.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;
using testing::HasSubstr;

/// Two buttons, at the top left, that each cover the screen with a colour.
constexpr const char* scene = R"(children:
  - Canvas: {}
    children:
      - {at: [640, 360], Image: {size: [1280, 720], color: "#ff0000"}}
      - {name: green, active: false, at: [640, 360], Image: {size: [1280, 720], color: "#00ff00"}}
      - {name: blue, active: false, at: [640, 360], Image: {size: [1280, 720], color: "#0000ff"}}
      - {at: [100, 680], Button: {size: [60, 60], first: true, onPress: [{show: blue}]}}
      - {at: [100, 580], Button: {size: [60, 60], onPress: [{show: green}]}})";

struct Program : RealWindow {
    Program() {
        // The program finds its assets beside itself, so a copy plays the test's scene.
        fs::copy_file(executable, scratch.folder / "knuckle-row");
        executable = scratch.folder / "knuckle-row";
        scratch.assets.write("scenes/00_test.yaml", scene);
    }
};

TEST_F(Program, AnswersKeysAndClicksAndKeepsItsShapeInAnyWindow) {
    ASSERT_TRUE(openDisplay());
    Process program(game(display, "--windowed"));
    ASSERT_TRUE(turns(0xff0000)) << read("output");
    ASSERT_TRUE(focusWindow());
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
