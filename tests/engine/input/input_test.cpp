/*
 * Sets keys, pads, touches and screen buttons by hand and checks what the game reads frame by
 * frame. Device changes are queued up between frames, and beginFrame turns them into presses,
 * holds and releases, so nothing can be read before a step. Most tests write such a run of frames
 * as a short string and compare it whole.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;

struct Controls : testing::Test {
    void step() { input.beginFrame(1.F / 60); }
    /// One letter a frame: pressed, held, released or nothing.
    template <class Read>
    std::string history(int frames, const Read& read) {
        std::string letters;
        for (int frame = 0; frame < frames; ++frame) {
            step();
            const ButtonState state = read();
            // Pressed is asked before held because a button is also held in the frame of its
            // press; the other way round P would never appear.
            letters += state.pressed ? 'P' : state.held ? 'h' : state.released ? 'R' : '.';
        }
        return letters;
    }
    std::string history(int frames, int player, Action action) {
        const PlayerInput& some = input.player(player);
        return history(frames, [&] {
            return ButtonState{some.held(action), some.pressed(action), some.released(action)};
        });
    }

    Input input;
    Devices& devices = input.devices();
};

TEST_F(Controls, PressesAndReleasesLastOneFrameAndAxesReportThemToo) {
    devices.setKey(Key::A, true);
    EXPECT_EQ(history(3, 0, Action::Horizontal), "Phh");
    // Key A is the left end of the axis, so the press counts although the value is negative.
    EXPECT_EQ(input.player(0).axis(Action::Horizontal), -1);
    devices.setKey(Key::A, false);
    EXPECT_EQ(history(2, 0, Action::Horizontal), "R.");
}

TEST_F(Controls, TapsWithinOneFrameAreKeptButNeverPileUp) {
    for (const int taps : {1, 50}) {
        for (int tap = 0; tap < taps; ++tap) {
            devices.setKey(Key::F, true);
            devices.setKey(Key::F, false);
        }
        // The press and the release are spread over two frames, or a quick tap would go unseen.
        // Fifty taps give the same as one, so no backlog plays out later.
        EXPECT_EQ(history(5, 0, Action::Punch), "PR...");
    }
    devices.setKey(Key::F, true);
    step();
    devices.setKey(Key::F, false);
    devices.setKey(Key::F, true);
    // The key is down before and after, yet the release and the new press each get a frame of
    // their own.
    EXPECT_EQ(history(3, 0, Action::Punch), "RPh");
}

TEST_F(Controls, EachPlayerHasTheirOwnDevicesUnlessOnePlaysAlone) {
    devices.setKey(Key::K, true);
    devices.setPadButton(0, PadButton::Y, true);
    devices.setPadAxis(1, PadAxis::X, -1);
    devices.setPadAxis(1, PadAxis::Y, 0.2F);
    step();
    // Two buttons are down, and each player must see exactly one of them.
    EXPECT_TRUE(input.player(0).held(Action::Kick) && !input.player(0).held(Action::Punch));
    EXPECT_TRUE(input.player(1).held(Action::Punch) && !input.player(1).held(Action::Kick));
    EXPECT_EQ(input.player(0).direction(), Vec2{});
    // The slight 0.2 on the other axis is dropped, leaving a pure direction.
    EXPECT_EQ(input.player(1).direction(), (Vec2{-1, 0}));

    input.solo = true;
    step();
    EXPECT_TRUE(input.player(0).held(Action::Kick) && input.player(0).held(Action::Punch));
    EXPECT_EQ(input.player(0).direction(), (Vec2{-1, 0}));
    // Playing alone hands all devices to player 0, so player 1 loses the button held above.
    EXPECT_FALSE(input.player(1).held(Action::Punch));
    EXPECT_EQ(input.padOf(0), 1);
}

TEST_F(Controls, VirtualButtonsAnswerKeysPadsAndTheScreen) {
    const std::pair<Name, std::function<void(bool)>> cases[] = {
        {"Player1_Pause", [&](bool down) { devices.setKey(Key::Escape, down); }},
        {"Player1_Pause", [&](bool down) { devices.setPadButton(1, PadButton::Start, down); }},
        {"Player1_Shoot", [&](bool down) { input.player(0).setScreenButton(Action::Punch, down); }},
        {"Player1_Kick", [&](bool down) { devices.setKey(Key::G, down); }},
        {"space", [&](bool down) { devices.setPadButton(0, PadButton::A, down); }},
        {"V", [&](bool down) { devices.setKey(Key::V, down); }},
        {"N", [&](bool down) { input.setScreenButton("N", down); }},
    };
    for (const auto& some : cases) {
        const auto read = [&] { return input.button(some.first); };
        some.second(true);
        EXPECT_EQ(history(2, read), "Ph") << some.first.text();
        // Each case lets go before the next begins, since they share the devices and two of them
        // read the same button.
        some.second(false);
        EXPECT_EQ(history(2, read), "R.") << some.first.text();
    }
}

TEST_F(Controls, ATouchGoesThroughItsPhasesEvenIfItIsShorterThanAFrame) {
    std::vector<TouchPhase> phases;
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            for (const Touch& touch : input.touches()) phases.push_back(touch.phase);
        }
    };
    devices.setTouch(4, {10, 10});
    watch(2);
    devices.setTouch(4, {50, 10});
    watch(1);
    devices.liftTouch(4);
    devices.setTouch(4, {90, 90});
    devices.liftTouch(4);
    watch(5);
    using enum TouchPhase;
    // One phase a frame: the second touch comes and goes before the first one's end is reported,
    // so Ended, Began and Ended take three of the last five frames and the other two are empty.
    EXPECT_THAT(phases, ElementsAre(Began, Stationary, Moved, Ended, Began, Ended));
    EXPECT_EQ(devices.lastUsed(), Device::Touch);
}

TEST_F(Controls, AHeldDirectionRepeatsInMenusButConfirmDoesNot) {
    devices.setPadAxis(0, PadAxis::Y, -1);
    devices.setKey(Key::Enter, true);
    int downs = 0;
    int confirms = 0;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        downs += input.menu(MenuAction::Down);
        confirms += input.menu(MenuAction::Confirm);
        // After 21 frames only the first press has counted, so a short hold moves one entry; the
        // repeats begin later.
        if (frame == 20) {
            EXPECT_EQ(downs, 1);
        }
    }
    EXPECT_GT(downs, 3);
    EXPECT_EQ(confirms, 1);
}

}  // namespace
