/*
 * Places colliders by hand and checks casts, overlaps, contacts, walls and drawn movement. The
 * fixture's layers let Hero meet Wall and Zone and nothing else, and most scenes put a Hero at the
 * origin beside the objects under test. Witness components write down the contacts, and taking
 * their lines empties them. Colliders without a size are one unit square, which the expected
 * distances build on.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/witness.h"

namespace engine {
namespace {

using namespace testing_support;

struct PhysicsTest : ::testing::Test {
    TinyWorld tiny{componentsWithWitness()};

    PhysicsTest() {
        tiny.write("game.yaml", R"(
layers: [Default, Hero, Wall, Zone]
contacts: [{layer: Hero, meets: [Wall, Zone]}]
)");
    }
    // The Aura is a trigger on a layer that Hero meets and overlaps its parent, so the expected
    // lines also show that an object gets no contact from its own child.
    void loadHeroAnd(const std::string& others) {
        tiny.load(R"(
- name: Hero
  layer: Hero
  Body: {stoppedByWalls: true, mass: 0}
  Collider: {}
  Witness: {}
  children: [{name: Aura, layer: Zone, Collider: {radius: 0.2, trigger: true}}]
)" + others);
    }
    // Frames as long as a physics step let the tests count enter and stay lines exactly.
    void step(int steps = 1) { tiny.step(steps, Clock::physicsStep); }
    Physics& physics() { return tiny->physics(); }
    Object& hero() { return *tiny.find("Hero"); }
    Lines seenBy(std::string_view name) { return tiny.get<Witness>(name).take(); }
    static Lines names(const std::vector<Hit>& hits) {
        Lines lines;
        for (const Hit& hit : hits) lines.push_back(hit.object->name().string());
        return lines;
    }
};

TEST_F(PhysicsTest, CastsFindTheNearestFirstAndAmongOverlapsSolidsThenTheNearestCentre) {
    tiny.load(R"(
- {name: Far, at: [900, 0], Collider: {radius: 2}}
- {name: Ahead, at: [5, 0], layer: Wall, Collider: {trigger: true}}
- {name: Behind, at: [-3, 0], Collider: {}}
- {name: Beside, at: [5, 1.6], Collider: {}}
- {name: Mist, Collider: {trigger: true}}
- {name: Edge, at: [-1.2, 0], Collider: {}}
- {name: Close, at: [0, 0.5], Collider: {}}
- {name: Hidden, active: false, Collider: {}}
- {name: Off, Collider: {enabled: false}}
)");
    // Close and Edge overlap the start and are solid, so they precede the trigger Mist although
    // its centre is nearest. Beside starts at y = 1.1, just above the circle's path, and Behind
    // lies the other way.
    EXPECT_EQ(names(physics().circleCastAll({}, 1, {3, 0})), (Lines{"Close", "Edge", "Mist", "Ahead", "Far"}));
    EXPECT_EQ(names(physics().overlapCircleAll({}, 1)), (Lines{"Close", "Edge", "Mist"}));

    const LayerMask walls = physics().mask({"Wall"});
    // The near face of Ahead is at 4.5, and the circle touches it 1 earlier, at 3.5.
    EXPECT_NEAR(physics().circleCast({}, 1, {1, 0}, infinity, walls).distance, 3.5, 1e-3);
    EXPECT_FALSE(physics().circleCast({}, 1, {1, 0}, 3.4F, walls));
    // The corner (4.5, 0.5) is 0.8 away on both axes, which is 1.13 in all and more than the
    // radius, although the bounding boxes overlap.
    EXPECT_FALSE(physics().overlapCircle({3.7F, 1.3F}, 1, walls)) << "passes the corner";
    EXPECT_NEAR(physics().lineCast({9, 0}, {}, walls).point.x, 5.5, 1e-3);
    EXPECT_FALSE(physics().lineCast({9, 0}, {0, 3}, walls));
}

TEST_F(PhysicsTest, CollidersMirrorAndTurnWithTheirObjects) {
    loadHeroAnd(R"(
- {name: Arm, at: [10, 0], Collider: {offset: [2, 0]}}
- {name: Beam, at: [3, 3], rotation: -45, layer: Zone, Collider: {size: [10, 0.2], trigger: true}}
)");
    EXPECT_TRUE(physics().overlapCircle({12, 0}, 0.1F));
    tiny.find("Arm")->scale.x = -1;
    // No step lies between the mirroring and this query, so queries must notice changed transforms
    // by themselves.
    EXPECT_FALSE(physics().overlapCircle({12, 0}, 0.1F));
    EXPECT_TRUE(physics().overlapCircle({8, 0}, 0.1F));

    step();
    EXPECT_EQ(seenBy("Hero"), Lines{});
    // The centre of Beam is 4.24 from Hero and its half length is 5. At -45 degrees it passes Hero
    // broadside; at 45 it points straight at Hero and reaches it.
    tiny.find("Beam")->localRotation = 45;
    step();
    EXPECT_EQ(seenBy("Hero"), Lines{"enter Beam"});
}

TEST_F(PhysicsTest, CastsFollowACrowdAsItMoves) {
    std::string crowd;
    for (int index = 0; index < 40; ++index)
        crowd += join("- {name: E", index, ", at: [", index * 3, ", 0], Collider: {}}\n");
    tiny.load(crowd);
    for (int frame = 1; frame <= 30; ++frame) {
        const Vec2 place{static_cast<float>(frame * frame) / 10, 4};
        tiny.find("E7")->setPosition(place);
        tiny.step();
        EXPECT_EQ(names(physics().overlapCircleAll(place, 0.1F)), Lines{"E7"});
        // The old place of E7 must be empty: its neighbours at 18 and 24 end at 18.5 and 23.5,
        // outside the circle from 20 to 22.
        EXPECT_FALSE(physics().overlapCircle({21, 0}, 1));
    }
}

TEST_F(PhysicsTest, ContactsAriseFromPositionWritesAndFromATriggerShownOverAStandingBody) {
    loadHeroAnd(R"(
- {name: Zone, at: [20, 0], layer: Zone, Collider: {trigger: true}, Witness: {}}
- {name: Stranger, at: [20, 0], Collider: {trigger: true}}
)");
    step();
    hero().setPosition({20, 0});
    step(3);
    // Two colliders of half width 0.5 part at a distance of 1, so 1.1 is just enough.
    hero().setPosition({21.1F, 0});
    step(2);
    EXPECT_EQ(seenBy("Hero"), (Lines{"enter Zone", "stay Zone", "stay Zone", "exit Zone"}));
    EXPECT_EQ(seenBy("Zone"), (Lines{"enter Hero", "stay Hero", "stay Hero", "exit Hero"}));

    const ObjectRef zone = tiny.find("Zone");
    zone.hide();
    zone->setPosition(hero().position());
    step();
    zone.show();
    step();
    zone.hide();
    step(2);
    // Hero is told of the exit when the zone is hidden, but the hidden zone itself hears nothing.
    EXPECT_EQ(seenBy("Hero"), (Lines{"enter Zone", "exit Zone"}));
    EXPECT_EQ(seenBy("Zone"), Lines{"enter Hero"});
}

TEST_F(PhysicsTest, APickupThatGoesAtItsFirstContactGetsNoSecond) {
    for (const bool byRemoval : {false, true}) {
        loadHeroAnd(R"(
- {name: Partner, layer: Hero, Body: {}, Collider: {}}
- {name: Pickup, layer: Zone, Collider: {trigger: true}, Witness: {}}
)");
        Lines seen;
        tiny.get<Witness>("Pickup").react = [&](const std::string& line) {
            seen.push_back(line);
            // Partner overlaps the pickup as well, so its contact is still due when the first one
            // switches the pickup off or removes it.
            byRemoval ? tiny.find("Pickup").remove() : tiny.get<Collider>("Pickup").setEnabled(false);
        };
        tiny.step(2, 0.1F);
        EXPECT_EQ(seen, Lines{"enter Hero"});
    }
}

TEST_F(PhysicsTest, WallsStopASlidingBodyAtAnySpeed) {
    loadHeroAnd(R"(
- {name: Wall, at: [3, 0], layer: Wall, Collider: {size: [0.1, 40]}}
- {name: Next, at: [3, 40], layer: Wall, Collider: {size: [0.1, 40]}}
)");
    Body& body = tiny.get<Body>("Hero");
    for (int stride = 0; stride < 30; ++stride) {
        body.movePosition(body.position() + Vec2{50, 1});
        step();
    }
    // The wall's face is at 2.95 and Hero's half width is 0.5. Each stride of 50 would leap far
    // over a wall 0.1 thick, so the whole path has to be checked.
    EXPECT_NEAR(body.position().x, 2.45, 0.01);
    EXPECT_NEAR(body.position().y, 30, 1e-3);
    // The walls join at y = 20: Hero's top reaches Next before its lower edge leaves Wall, and the
    // seam does not hold it up.
    EXPECT_EQ(seenBy("Hero"), (Lines{"bump Wall", "bump Next", "part Wall"}));

    hero().translate({2, 0});
    step();
    EXPECT_NEAR(body.position().x, 2.45, 0.01) << "a knock-back is stopped too";
    body.teleport({4, 30});
    step();
    EXPECT_EQ(body.position(), (Vec2{4, 30}));
}

TEST_F(PhysicsTest, NothingIsNudgedAndABodyInsideAWallCanOnlyLeave) {
    loadHeroAnd(R"(
- {name: Thug, at: [0.3, 0], layer: Hero, Body: {}, Collider: {}}
- {name: Wall, at: [0.8, 0], layer: Wall, Collider: {size: [1, 10]}}
)");
    Body& body = tiny.get<Body>("Hero");
    // Hero's right side is at 0.5 and the wall begins at 0.3, so this would lead deeper in and is
    // refused outright, not pushed back.
    body.movePosition({0.2F, 0});
    step(10);
    EXPECT_EQ(body.position(), Vec2{});
    EXPECT_EQ(tiny.find("Thug")->position(), (Vec2{0.3F, 0}));
    body.movePosition({-1, 1});
    step();
    EXPECT_EQ(body.position(), (Vec2{-1, 1}));
}

TEST_F(PhysicsTest, ABodyIsDrawnMovingEvenlyAtAnyFrameRate) {
    loadHeroAnd("");
    Body& body = tiny.get<Body>("Hero");
    float last = 0;
    for (int frame = 0; frame < 50; ++frame) {
        // The target is set from the body's own position, so frames without a physics step ask for
        // the same place again and add no speed.
        body.movePosition(body.position() + Vec2{5 * Clock::physicsStep, 0});
        tiny.step(1, 1.F / 144);
        const float drawn = hero().drawnTransform().origin.x;
        if (frame > 3) {
            EXPECT_NEAR(drawn - last, 5.F / 144, 1e-4);
        }
        last = drawn;
    }
}

}  // namespace
}  // namespace engine
