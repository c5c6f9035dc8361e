/*
 * Drives buttons, a slider, toggles and on-screen touch controls through simulated devices and
 * checks what they call. Input is set on the devices, a step lets the interface act on it, and the
 * probe on the menu notes each call as a line. Taking the lines also empties them, so a second
 * check sees just what came later. The tests share one layout, whose positions and sizes the touch
 * points rely on.
 */
#include "engine/core/probe.h"
#include "engine/input/input.h"
#include "engine/ui/buttons.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui.h"

namespace {

using namespace engine;
using namespace testing_support;
using testing::ElementsAre;
using testing::IsEmpty;

/// A column of controls, with the game paused.
struct Screen : testing::Test {
    Screen() {
        world.load(R"(
          - name: menu
            Canvas: {}
            Probe: {}
            children:
              - {name: play, at: [100, 600], Button: {size: [200, 80], onPress: [{call: ping}, {call: take, value: 3}]}}
              - {name: locked, at: [100, 500], Button: {size: [200, 80], interactable: false, onPress: [{call: ping}]}}
              - {name: volume, at: [100, 400], Slider: {size: [200, 80], max: 10, onChange: [{call: take}]}}
              - {name: easy, at: [100, 300], Toggle: {size: [200, 80], exclusive: true, on: true}}
              - {name: hard, at: [100, 200], Toggle: {size: [200, 80], exclusive: true, onChange: [{call: take}]}}
          - name: dialog
            active: false
            Canvas: {order: 1, modal: true}
            children: [{name: close, at: [900, 300], Button: {size: [80, 80], back: true, onPress: [{hide: dialog}]}}]
          - Canvas: {}
            children:
              - {at: [700, 100], ScreenStick: {size: [200, 200]}}
              - {name: punch, at: [1100, 100], ScreenButton: {size: [100, 100], action: Punch}})");
        world->clock().timeScale = 0;
        world.step(2);
        // Drops whatever was noted during set-up, so that a test sees its own calls alone.
        world.takeLines();
    }

    Devices& devices() { return world->input().devices(); }
    // The key goes down and up before a frame runs, so a press shorter than a frame must still
    // count.
    void tap(Key key) {
        devices().setKey(key, true);
        devices().setKey(key, false);
        world.step(2);
    }
    // The finger rests one frame on each point and lifts at the second, which makes this a tap or
    // a drag.
    void touch(Vec2 down, Vec2 up) {
        for (const Vec2 point : {down, up}) {
            devices().setTouch(0, point);
            world.step();
        }
        devices().liftTouch(0);
        world.step(2);
    }
    Name focus() { return world->ui().focused()->object().name(); }

    ProbeWorld world;
};

TEST_F(Screen, AButtonAnswersKeysPadMouseAndTouch) {
    const auto expectPress = [&] { EXPECT_THAT(world.takeLines(), ElementsAre("menu:ping", "menu:take 3")); };
    // No key has moved the focus yet, so Enter reaches the first control of the column.
    tap(Key::Enter);
    expectPress();
    // This button is never let go, so the later checks would also catch a held button that pressed
    // again.
    devices().setPadButton(1, PadButton::A, true);
    world.step(2);
    expectPress();
    devices().moveMouse({100, 600});
    devices().setMouseButton(true);
    devices().setMouseButton(false);
    world.step(3);
    expectPress();
    touch({100, 600}, {110, 600});
    expectPress();

    // Play reaches from x 0 to 200. Lifting at 110 was still a press, but lifting at 500 is
    // outside and cancels it.
    touch({100, 600}, {500, 600});
    touch({100, 500}, {100, 500});
    EXPECT_THAT(world.takeLines(), IsEmpty());
}

TEST_F(Screen, TheFocusSkipsWhatIsLockedAndWrapsRound) {
    tap(Key::Down);
    EXPECT_EQ(focus(), "volume");
    // The first Up returns to play, and the second goes past the top to the last control.
    tap(Key::Up);
    tap(Key::Up);
    EXPECT_EQ(focus(), "hard");
}

TEST_F(Screen, ASliderClampsAndReportsEveryChange) {
    tap(Key::Down);
    tap(Key::Right);
    // The slider is 200 wide around x 100, so touching its middle gives 5 of 10, and dragging far
    // beyond its end stops at 10.
    touch({100, 400}, {900, 400});
    world.get<Slider>("volume").setValue(-4);
    // The value is already 0 after -4 was clamped, so this call adds no line.
    world.get<Slider>("volume").setValue(0);
    EXPECT_THAT(world.takeLines(), ElementsAre("menu:take 1", "menu:take 5", "menu:take 10", "menu:take 0"));
}

TEST_F(Screen, OneExclusiveToggleIsOnAtATime) {
    touch({100, 200}, {100, 200});
    // The touch left the focus on hard. Pressing a toggle that is on must not turn it off, as the
    // group would then have none.
    tap(Key::Enter);
    EXPECT_FALSE(world.get<Toggle>("easy").isOn());
    world.get<Toggle>("easy").setOn(true);
    EXPECT_THAT(world.takeLines(), ElementsAre("menu:take 1", "menu:take 0"));
}

TEST_F(Screen, AModalCanvasTakesAllInputAndGivesTheFocusBack) {
    tap(Key::Down);
    world.find("dialog").show();
    touch({100, 600}, {100, 600});
    EXPECT_EQ(focus(), "close");
    // The close button is marked as back, so Escape presses it and its own action hides the
    // dialog.
    tap(Key::Escape);
    EXPECT_EQ(focus(), "volume");
    EXPECT_THAT(world.takeLines(), IsEmpty());
}

TEST_F(Screen, TwoThumbsReachTheirActionsAndHidingLetsGo) {
    const PlayerInput& player = world->input().player(0);
    // The stick's centre is at (700, 100), so this thumb is 80 to the left and 4 up. So small a
    // drift must leave the vertical axis at exactly 0.
    devices().setTouch(0, {620, 104});
    devices().setTouch(1, {1100, 100});
    world.step(2);
    EXPECT_LT(player.axis(Action::Horizontal), -0.99F);
    EXPECT_EQ(player.axis(Action::Vertical), 0);
    EXPECT_TRUE(player.pressed(Action::Punch));
    // The second finger is still down, so the release has to come from hiding the control.
    world.find("punch").hide();
    world.step();
    EXPECT_TRUE(player.released(Action::Punch));
}

}  // namespace
