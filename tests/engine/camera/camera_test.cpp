/*
 * Checks what the camera shows as its rig follows a target, stays inside a confiner, frames a
 * group and shakes, and how the view tells components they are seen and blends volumes. The
 * fixture loads one scene with an eye, a rig, a group, two bounds and two targets. Tests move a
 * target or change the rig, let the world run until the camera has settled, and compare the view's
 * rectangle.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_rig.h"
#include "engine/camera/view.h"
#include "support/witness.h"

namespace engine {
namespace {

using namespace testing_support;

struct CameraTest : ::testing::Test {
    TinyWorld tiny{componentsWithWitness()};

    CameraTest() {
        tiny.load(R"(
- {name: Eye, tag: MainCamera, Camera: {}}
- {name: Rig, CameraRig: {follow: One, confiner: First, damping: 2}}
- {name: Group, TargetGroup: {members: [{target: One, radius: 4}, {target: Two, radius: 4}]}}
- {name: First, at: [20, 1.5], Collider: {size: [40, 13]}}
- {name: Second, at: [60, 1.5], active: false, Collider: {size: [60, 13]}}
- {name: One, at: [20, -3]}
- {name: Two, at: [22, -2], Witness: {enabled: false}}
)");
    }
    CameraRig& rig() { return tiny.get<CameraRig>("Rig"); }
    Rect view() { return tiny->view().steadyRect(); }
    void walkTo(float x) {
        tiny.find("One")->setPosition({x, -1.4F});
        tiny.run(4);
    }
};

TEST_F(CameraTest, SnapsToItsFirstTargetAndTracksSidewaysWithinTheBounds) {
    tiny.step();
    EXPECT_EQ(tiny.find("Eye")->position(), (Vec2{20, 0}));
    // The view is 10 high and 160 / 9 wide, and 1.1 lies 0.6 of a width to the right of its
    // centre.
    EXPECT_NEAR(tiny->view().viewportToWorld({1.1F, 0}).x, 20 + 0.6 * 160 / 9, 1e-3);
    walkTo(1);
    EXPECT_EQ(view().min, (Vec2{0, -5}));
    rig().size = 4.5F;
    walkTo(39);
    // At size 4.5 the view is 9 high and 16 wide, so its left edge stops at 40 - 16 = 24.
    EXPECT_EQ(view().min, (Vec2{24, -5}));
    rig().size = 3;
    tiny.step();
    // Resting on the floor at -5, a view 6 high would end at y 1, short of the 1.9 needed here, so
    // it has to rise.
    EXPECT_GT(view().max.y, -1.4 + 3.3) << "a close zoom keeps the head in view";
}

TEST_F(CameraTest, GlidesIntoANewConfiner) {
    walkTo(39);
    rig().confiner = tiny.get<Collider>("Second");
    for (int frame = 0; frame < 90; ++frame) {
        const float before = view().centre().x;
        tiny.step();
        // A step may be 0 to 0.2 long and never backwards. A jump would cover the whole way from
        // about 31.1 to 39 at once.
        EXPECT_NEAR(view().centre().x, before + 0.1, 0.1001);
    }
    EXPECT_NEAR(view().centre().x, 39, 1e-3);
}

TEST_F(CameraTest, FramesAGroupBetweenItsSizesAndStaysWhenAllHaveFallen) {
    rig().follow = tiny.find("Group");
    tiny.step();
    EXPECT_EQ(view().centre(), (Vec2{21, 0}));
    walkTo(10);
    // With One at 10 and Two at 22, each with radius 4, the group spans 6 to 26. At 2 it would
    // need a width of 28, which the largest size does not allow.
    EXPECT_NEAR(view().size().x, 20, 0.01);
    walkTo(2);
    EXPECT_NEAR(view().size().y, 12.4, 1e-3);
    EXPECT_NEAR(view().min.y, -5, 1e-4);

    tiny.find("One").remove();
    tiny.find("Two").remove();
    tiny.step();
    const Vec2 last = view().min;
    tiny.run(1);
    EXPECT_TRUE(tiny.get<TargetGroup>("Group").isEmpty());
    EXPECT_EQ(view().min, last);
}

TEST_F(CameraTest, ShakesReadEvenInACornerWithoutShowingWhatIsBeyondOrDrawingRandomNumbers) {
    struct Case {
        float amplitude, frequency, leastTravel, mostTravel;
    };
    walkTo(1);
    // A single scripted number is left waiting; if the shake drew from the world's generator, the
    // last check would not find it.
    tiny->random().script({7});
    for (const Case& noise : {Case{1, 1, 0, 0.02F}, {0.7F, 10, 1, 4}, {1.2F, 2, 1, 4}, {0, 2, 0, 0}, {50, 10, 1, 50}}) {
        rig().setNoise(noise.amplitude, noise.frequency);
        tiny.step();
        float travel = 0;
        for (int frame = 0; frame < 18; ++frame) {
            const Vec2 before = tiny->view().rect().centre();
            tiny.step();
            const Rect shown = tiny->view().rect();
            travel += distance(before, shown.centre());
            // The camera sits in the lower left corner of First, at 0 and -5, so a shake may move
            // it only inwards.
            EXPECT_TRUE(shown.min.x > -1e-4 && shown.min.y > -5.0001);
        }
        EXPECT_GE(travel, noise.leastTravel) << noise.amplitude;
        EXPECT_LE(travel, noise.mostTravel) << noise.amplitude;
    }
    EXPECT_EQ(tiny->random().integer(0, 1000), 7);
}

TEST_F(CameraTest, TellsAComponentOfEachComingAndGoingEvenWhileItIsOff) {
    Witness& witness = tiny.get<Witness>("Two");
    witness.watchesView = true;
    walkTo(20);
    walkTo(1);
    walkTo(20);
    witness.object().hide();
    tiny.step(2);
    // The Witness is disabled throughout. Two, at x 22, is out of sight when the view ends near
    // 17.8, and hiding its object counts as leaving too.
    EXPECT_EQ(witness.seen, (Lines{"visible", "invisible", "visible", "invisible"}));
}

TEST_F(CameraTest, LaysVolumesOverEachOtherByPriority) {
    tiny.load(R"(
- {name: Flash, AberrationVolume: {intensity: 0.4, priority: 100, weight: 0.5}}
- {AberrationVolume: {intensity: 0.2, weight: 1}}
)");
    tiny.step();
    // The higher priority goes on top: 0.2 moves half the way to 0.4. Laid the other way round,
    // the result would be 0.2.
    EXPECT_FLOAT_EQ(tiny->view().aberration(), 0.3F);
    tiny.find("Flash").hide();
    tiny.step();
    EXPECT_FLOAT_EQ(tiny->view().aberration(), 0.2F);
}

}  // namespace
}  // namespace engine
