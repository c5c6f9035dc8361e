/*
 * Sends bolts and markers along the street and checks where they go, what they hit and when they
 * vanish. The fields that a test gives a bolt set its pace and its TransformType, which decides
 * how it moves. A bolt breaks after lifeTime and is removed after destroytime, so the length of
 * each run decides which stage is seen.
 */
#include "engine/figure/figure.h"
#include "engine/render/sprite.h"
#include "game/enemies/shots/homing_marker.h"
#include "game/enemies/shots/projectile.h"
#include "street.h"

namespace {

using namespace engine;
using namespace game;
using testing_support::Street;

ObjectRef shoot(Street& street, Vec2 from, const std::string& fields) {
    return street.put("shots/bolt", from, "bottlethrow: {SPEED: 2, lifeTime: 0.5, destroytime: 2, " + fields + "}");
}

TEST(Projectile, MovesByItsModeAndOnlyAFallingOneStopsWhenItBreaks) {
    // Travel is for one second at speed 2. Mode 4 falls only 1, because it stops when the bolt
    // breaks at 0.5, while modes 1 to 3 keep going for the full 2.
    const std::pair<int, Vec2> modes[] = {{0, {}},      {1, {0, 2}}, {2, {-2, 0}}, {3, {2, 0}},
                                          {4, {0, -1}}, {5, {}},     {6, {}},      {9, {}}};
    Street street;
    for (const auto& [mode, travel] : modes) {
        const ObjectRef shot = shoot(street, {10, 0}, join("TransformType: ", mode));
        street.run(1);
        EXPECT_LT(distance(shot->position(), Street::middle + Vec2{10, 0} + travel), 0.05F) << mode;
        street.run(1.1F);
        EXPECT_FALSE(shot);
    }
}

TEST(Projectile, KnocksDownTheFighterItTouchesUnlessItHasBroken) {
    Street street(2);
    street.body(1)->setPosition(Street::middle + Vec2{5, 0});
    // Starting 2.5 away at speed 2, this bolt breaks after one unit and reaches the first fighter
    // only when it is spent. The other has one unit to go and arrives unbroken.
    const ObjectRef spent = shoot(street, {2.5F, 0}, "TransformType: 2");
    const ObjectRef live = shoot(street, {4, 0}, "TransformType: 3");
    street.run(1.5F);
    EXPECT_TRUE(spent);
    EXPECT_FALSE(live);
    EXPECT_EQ(street.fighterHealth(0), 200);
    EXPECT_EQ(street.fighterHealth(1), 190);
}

TEST(Projectile, SparksWhereItStrikesAndNotAtTheFistOfAnEnemyInMidSwing) {
    Street street;
    // A punk at the fighter's right holds a cross aimed at him, as if his own blow were about to land.
    EnemyBrain& punk = street.putIdle("punk", {1.2F, 0});
    punk.object().component<Animator>().switchOff();
    const auto figure = punk.object().component<Figure>();
    figure->showPose("cross", "cross", 0);
    ASSERT_LT(figure->strikingPoint(-1).x, punk.object().position().x) << "he faces the fighter";

    const ObjectRef shot = shoot(street, {-1.5F, 0}, "TransformType: 3");
    Vec2 drawn;
    ASSERT_TRUE(street.runUntil(
        [&] {
            // The shot may be gone by the time the spark is found, so its last place in flight is
            // kept.
            if (shot) drawn = shot.component<Sprite>()->bounds().centre();
            return bool(street.find("Spark(Clone)"));
        },
        1));
    const Vec2 spark = street.find("Spark(Clone)")->position();
    EXPECT_LT(spark.x, street.body(0)->position().x) << "on the side that the shot came from";
    EXPECT_NEAR(spark.y, drawn.y, 0.01F) << "at the height at which it flew";
    EXPECT_EQ(street.fighterHealth(), 190) << "the shot knocked him down, and the punk did nothing";
}

TEST(Projectile, HomesByTheFrameButNotDuringAPause) {
    Street street;
    Object& flier = street->createEmpty("Flier");
    flier.setTag(tag::MegaManP2Top);
    // All eight points share one place, so it does not matter which of them the shot makes for.
    for (int index = 0; index < 8; ++index) street->createEmpty("Point", flier).setPosition({35, -3});
    const ObjectRef shot = shoot(street, {10, 0}, "TransformType: 7");
    street.step(2);
    street.timeScale() = 0;
    street.step(10);
    EXPECT_EQ(shot->position(), (Vec2{38, -3}));
    street.timeScale() = 1;
    // Three units remain from 38 to 35. At 2 a second five steps would cover far less, so arriving
    // shows that this mode moves by the step.
    street.step(5);
    EXPECT_TRUE(shot.component<bottlethrow>()->hasReached);
}

TEST(Marker, StaysWhereItLostItsFighterAndStillReleasesItsShot) {
    Street street;
    const ObjectRef marker = street.put("shots/marker", {9, 0});
    // The name is noted first, since the marker is gone when its shot is looked for.
    const Name shot(join(marker.component<Target>()->bottle->name(), "(Clone)"));
    street.run(0.3F);
    street.body(0).remove();
    street.step();
    const Vec2 stopped = marker->position();
    EXPECT_LT(stopped.x, Street::middle.x + 9);
    street.run(0.3F);
    EXPECT_EQ(marker->position(), stopped);
    ASSERT_TRUE(street.runUntil([&] { return !marker; }, 3));
    EXPECT_TRUE(street->findByName(shot));
}

TEST(TripWire, BringsInOneEnemyForTwoFighters) {
    Street street(2);
    // Both fighters stand on the wire, so both can set it off in the same step.
    street.body(1)->setPosition(Street::middle);
    const ObjectRef wire =
        street.put("shots/bolt", {}, "bottlethrow: none\nrangespawn: {tospawn: enemies/thrower, spawnpoint: Shadow}");
    street.step(4);
    EXPECT_FALSE(wire);
    EXPECT_EQ(street->findAllByTag(tag::Range).size(), 1U);
}

}  // namespace
