/*
 * Runs the street hazards and the scenery on small scenes written inline: taxis that warn before
 * they come, a gap, a shark bite, a see-through foreground and a layer that follows the camera.
 * The Hazards fixture writes the cab template first, because the lanes name it when a scene
 * begins, and it reads a fall from the fighter's knock-back flag. The random source is scripted
 * before a lane draws from it, so the moment of its warning does not vary.
 */
#include "engine/audio/audio_source.h"
#include "engine/camera/view.h"
#include "game/enemies/street/street_health.h"
#include "game/flow/stage/hazards/idle_taxi.h"
#include "game/flow/stage/hazards/jump_gap.h"
#include "game/flow/stage/scenery/fades.h"
#include "support/tiny_game.h"

namespace {

using namespace game;
using engine::Action;
using engine::Vec2;
using testing_support::TinyGame;

struct Hazards : testing::Test {
    Hazards() {
        game.write("templates/cab.yaml",
                   "{layer: Hazard, Collider: {size: [2, 1], trigger: true}, moveTaxi: {MoveLeft: true}}");
    }
    bool isDown(int player) { return game.fighter(player).health->HasEnteredKnockBack; }

    TinyGame game;
};

TEST_F(Hazards, ALaneWarnsThenSendsATaxiThatFloorsFightersAndStreetEnemies) {
    game.begin(2, R"(
      - {name: Sign, tag: HudDanger}
      - {name: Lane, at: [30, -3], taxiScript: {Taxi: cab}}
      - {name: Punk, extends: enemies/punk, at: [25, -3], AIStateManager: {myState: idle}})");
    game.find("Sign").hide();
    game->random().script({0});
    // At 1.9 seconds the lane is still warning. At 4.0 the sign is down and the taxi has already
    // hit the enemy at x 25, five units from the lane's own 30.
    game.run(1.9F);
    EXPECT_TRUE(game.find("Sign").isActive());
    EXPECT_FALSE(game.find("cab(Clone)"));
    game.run(2.1F);
    EXPECT_FALSE(game.find("Sign").isActive());
    EXPECT_TRUE(game.get<aiHealthManager>("Punk").isBeingKB);
    game.find("Punk").remove();
    EXPECT_TRUE(game.runUntil([&] { return isDown(0) && isDown(1); }, 3));
    // With the lane gone no new taxi can start, so a clone found eight seconds later would be one
    // that never took itself away.
    game.find("Lane").remove();
    game.run(8);
    EXPECT_FALSE(game.find("cab(Clone)"));
}

TEST_F(Hazards, ALaneHiddenInMidWarningTakesItsSignDownAndFallsSilent) {
    game.begin(1, R"(
      - {name: Sign, tag: HudDanger}
      - {name: Lane, taxiScript: {Taxi: cab}, aiAudiocontroller: {hitClips: [effects/taxi_horn_1]}})");
    const auto hoots = [&] { return game.get<engine::AudioSource>("AiAudioManager").isPlaying(); };
    game->random().script({0});
    ASSERT_TRUE(game.runUntil(hoots, 2));
    game.find("Lane").hide();
    EXPECT_FALSE(game.find("Sign").isActive());
    // Eight seconds let a horn that is already sounding run out. The draw is then scripted again:
    // it brought a hoot within two seconds while the lane was shown, so three quiet seconds mean
    // that the lane has stopped.
    game.run(8);
    game->random().script({0});
    EXPECT_FALSE(game.runUntil(hoots, 3));
    EXPECT_FALSE(game.find("cab(Clone)"));
}

TEST(IdleTaxi, ComesAfterEightIdleSecondsOrFourForAPairAndAPushResetsTheCount) {
    for (const auto& [players, wait] : {std::pair{1, 8.F}, {2, 4.F}}) {
        TinyGame game;
        game.begin(players, R"(
          - {name: Sign, active: false}
          - {name: Gary, Gary: {danger: Sign}}
          - {at: [12, -3], layer: Zone, Collider: {size: [8, 6], trigger: true}, GaryActivator: {Gary: Gary}})");
        EXPECT_FALSE(game.find("Gary").isActive());
        // The zone is 8 wide around x 12, so it spans 8 to 16 and holds this fighter.
        game.body(0)->setPosition({10, -3});
        // The tap comes when the count is well on its way, after 6.1 of 8 seconds, or 2.1 of 4 for
        // a pair. No sign may show in the next 7 or 3 seconds, which would fail if the old count
        // had gone on, and it must show within 1.3 seconds after that.
        game.run(wait - 1.9F);
        // With a pair it is the second fighter who taps, though the first was put in the zone, so
        // a push by the partner is enough.
        game.tap(players - 1, Action::Horizontal);
        const auto warned = [&] { return game.find("Sign").isActive(); };
        EXPECT_FALSE(game.runUntil(warned, wait - 1)) << players;
        EXPECT_TRUE(game.runUntil(warned, 1.3F)) << players;
    }
}

TEST_F(Hazards, AJumpThatEndsInTheGapFallsAndIsPutBackUnhurt) {
    // The box is 1 wide around x 7, so its near face is at 6.5. The trigger is 1.4 wide and begins
    // at 6.3, so a walker is inside it while the wall still holds him.
    game.begin(1, R"(
      - {name: Back, at: [2, -2]}
      - {name: Box, layer: Wall, at: [7, -3], Collider: {size: [1, 6]}}
      - {at: [7, -3], layer: Zone, Collider: {size: [1.4, 20], trigger: true}, jumpObsticle: {Box: Box, respawnPoint: Back}})");
    game.hold(0, Action::Horizontal);
    game.run(1);
    EXPECT_LT(game.body(0)->position().x, 6.5F) << "a walker is kept out";
    // The key is let go before the jump, so nothing carries him on and he comes down within the
    // gap.
    game.letGo(0, Action::Horizontal);
    game.tap(0, Action::Jump);
    game.run(0.2F);
    EXPECT_FALSE(game.find("Box").isActive());
    game.run(0.6F);
    EXPECT_NEAR(game.body(0)->position().x, 2, 0.01);
    EXPECT_TRUE(game.find("Box").isActive());
    EXPECT_EQ(game.fighter().health->CurrentHealth, fullHealth);
}

TEST_F(Hazards, TheSharksBiteFloorsOnlyTheNearestFighter) {
    game.begin(2, "[{name: Shark, at: [4.3, -2.7], ShawkAttack: {attackPos: ., targetlayer: [Fighter]}}]");
    game.find("Shark")->call("damage");
    EXPECT_TRUE(isDown(0));
    EXPECT_FALSE(isDown(1));
}

TEST(Scenery, TheForegroundStaysSeeThroughUntilBothFightersHaveLeft) {
    TinyGame game;
    game.begin(2, R"(
      - {name: Pillar, tag: FG, Sprite: {}}
      - {at: [4, -3], layer: Zone, Collider: {size: [2, 6], trigger: true}, fadefg: {}})");
    // The alpha is read before each fighter leaves: first with both in the zone, then with one
    // already out. Only the second exit may bring it back to 1.
    for (const int player : {0, 1}) {
        EXPECT_EQ(game.get<engine::Sprite>("Pillar").color.a, 0.7F);
        game.body(player)->setPosition({6.2F, -3});
        game.run(0.1F);
    }
    EXPECT_EQ(game.get<engine::Sprite>("Pillar").color.a, 1);
}

TEST(Scenery, ALayerFollowsTheCameraByItsZ) {
    TinyGame game;
    game.begin(1, R"(
      - Parallax: {smoothing: 1000, layerTransform: [Near, Far]}
        children: [{name: Near}, {name: Far, at: [0, 0, 0.75]}])");
    const float began = game->view().steadyRect().min.x;
    game.hold(0, Action::Horizontal);
    game.run(4);
    // The pause lets the camera and the layer come to rest before they are compared.
    game.letGo(0, Action::Horizontal);
    game.run(2);
    const float travelled = game->view().steadyRect().min.x - began;
    // Had the camera hardly moved, the layer checks below would pass without showing anything.
    ASSERT_GT(travelled, 10);
    // The layer moves by its z times the camera's travel: 12 units at z 0.75 give 9. Near has a z
    // of 0 and stays where it was.
    EXPECT_NEAR(game.find("Far")->position().x, 0.75F * travelled, 0.1F);
    EXPECT_EQ(game.find("Near")->position(), Vec2{});
}

}  // namespace
