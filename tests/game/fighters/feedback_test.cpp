/*
 * Checks that effects which touch shared things, such as the time scale, the camera rig and the
 * view's colours, put them back afterwards. Most tests start an effect by a direct call, look at
 * the shared value while it lasts, then let it end or cut it short and look again. The BlowEffects
 * tests go through combat instead and check the spark, the word and the brief stop that a landed
 * blow brings.
 */
#include "game/fighters/feedback/feedback.h"

#include "engine/camera/view.h"
#include "engine/figure/figure.h"
#include "engine/physics/collider.h"
#include "game/fighters/feedback/object_shake.h"
#include "game/flow/state/camera_rigs.h"
#include "stand_ins.h"

namespace {

using game::Feedback;
using namespace testing_support;

const std::string props = "[{name: Boss, Feedback: {freezeTime: 0.1}}]";
// Each effect with the time scale expected while it runs.
constexpr std::pair<void (Feedback::*)(), float> timeEffects[]{{&Feedback::Freeze, 0}, {&Feedback::SlowMo, 0.6F}};

TEST(Feedback, TimeComesBackWhetherAnEffectEndsOrIsCutShort) {
    // The first ending waits the effect out; the others take its owner away midway, when the
    // effect has no later frame of its own in which to restore time.
    const std::function<void(TinyGame&)> endings[]{
        [](TinyGame& game) { game.run(0.45F); },
        [](TinyGame& game) { game.find("Boss").hide(); },
        [](TinyGame& game) { game.find("Boss").remove(); },
        [](TinyGame& game) { game->loadScene(0); },
    };
    for (const auto& [effect, scale] : timeEffects) {
        for (const auto& end : endings) {
            // A new game for each pair, since some endings destroy Boss or the whole scene.
            TinyGame game;
            game.begin(1, props);
            (game.get<Feedback>("Boss").*effect)();
            game.step();
            EXPECT_EQ(game.timeScale(), scale);
            end(game);
            game.step();
            EXPECT_EQ(game.timeScale(), 1);
        }
    }
}

TEST(Feedback, TimeIsLeftAloneBehindThePauseMenuAndTheGameOverScreen) {
    for (const auto& [effect, scale] : timeEffects) {
        for (const bool paused : {true, false}) {
            TinyGame game;
            game.begin(1, props);
            (game.get<Feedback>("Boss").*effect)();
            if (paused) game.find("Pause Menu")->call("Pause");
            game.timeScale() = 0;
            if (!paused) game.gameOver().gameover();
            // Read after the screen has opened, so the test holds to whatever scale that screen
            // leaves.
            const float held = game.timeScale();
            // The effect begun before the screen opened runs out here and must not set time going
            // again. The call after it checks that a new effect does not start either.
            game.run(1);
            (game.get<Feedback>("Boss").*effect)();
            game.run(1);
            EXPECT_EQ(game.timeScale(), held);
        }
    }
}

TEST(Feedback, AnEarlyZoomGoesInAndOutAndLeavesShakesWorking) {
    TinyGame game;
    game.begin(1);
    const auto rig = game::findModeRig(game.world());
    auto& feedback = game->createEmpty("Late").add<Feedback>();
    game.step();
    feedback.ShakeScreen();
    // The shake is ignored and the gain stays at 1. The zoom that follows must work all the same,
    // and the later shake, with gain 10, shows that the rig is known by then.
    EXPECT_EQ(rig->frequencyGain, 1) << "no rig is known yet";
    feedback.zoomin();
    game.run(0.4F);
    EXPECT_NEAR(rig->size, 4.5F, 0.02F);
    game.run(0.7F);
    EXPECT_EQ(rig->size, 5);

    feedback.ShakeScreen();
    EXPECT_EQ(rig->frequencyGain, 10);
    // Removed in mid-shake, so the gain can only return to 1 if removal itself ends the shake.
    feedback.object().remove();
    game.step();
    EXPECT_EQ(rig->frequencyGain, 1) << "a shake ends with its owner";
}

TEST(Feedback, TheColourFlashLeavesNothingBehind) {
    TinyGame game;
    game.begin(1);
    game.body(0).component<Feedback>()->CAon();
    game.step(3);
    EXPECT_GT(game->view().aberration(), 0.1F);
    game.run(0.2F);
    EXPECT_EQ(game->view().aberration(), 0);
}

TEST(Feedback, TheStrongShakeLeavesEitherRigStill) {
    for (const int players : {1, 2}) {
        // The rig differs with the number of players, so each count gets its own game.
        TinyGame game;
        game.begin(players);
        game.get<game::CameraShaker>("Checker").ShakeScreen();
        EXPECT_EQ(game::findModeRig(game.world())->amplitudeGain, 1.2F);
        game.run(0.35F);
        EXPECT_EQ(game::findModeRig(game.world())->amplitudeGain, 0);
    }
}

TEST(Feedback, AShakenObjectJittersAndComesToRest) {
    TinyGame game;
    game.load("[{name: Sign, at: [3, 1], ObjectShake: {shake_decay: 0.02}}]");
    game.run(0.3F);
    EXPECT_NE(game.find("Sign")->position(), (engine::Vec2{3, 1}));
    game.run(0.3F);
    const engine::Vec2 rest = game.find("Sign")->position();
    // The sign may settle slightly off its starting point. The last check therefore compares it
    // with where it came to rest, not with (3, 1).
    EXPECT_LT(engine::distance(rest, {3, 1}), 0.05F);
    game.run(0.4F);
    EXPECT_EQ(game.find("Sign")->position(), rest);
}

TEST(BlowEffects, ALandedFinisherSparksShoutsAndStopsTimeBriefly) {
    TinyGame game(componentsWith<Dummy>());
    game.begin(1, "[" + dummyAhead + "]");
    // Called directly, so the spark, the word and the stop can be checked at once, without waiting
    // for a clip to reach its blow.
    game.fighter().combat->Kbattack();
    EXPECT_TRUE(game.find("Spark(Clone)") && game.find("Word(Clone)"));
    EXPECT_EQ(game.timeScale(), 0);
    game.run(0.15F);
    EXPECT_EQ(game.timeScale(), 1);
    game.run(1);
    EXPECT_FALSE(game.find("Spark(Clone)") || game.find("Word(Clone)"));
}

TEST(BlowEffects, TheSparkShowsWhereTheFistMeetsTheTarget) {
    for (const char* target : {"props/bin", "enemies/punk", "bosses/zoem"}) {
        TinyGame game;
        game.begin(1);
        const engine::ObjectRef struck =
            game->create(game->templateAt(engine::Name(target)), game.body(0)->position() + engine::Vec2{1.5F, 0});
        game.tap(0, engine::Action::Punch);
        // An assertion that ends the test, because the lines below read the position of the spark.
        ASSERT_TRUE(game.runUntil([&] { return bool(game.find("Spark(Clone)")); }, 0.3F)) << target;
        const engine::Vec2 spark = game.find("Spark(Clone)")->position();
        const engine::Vec2 fist = game.body(0).component<engine::Figure>()->strikingPoint(1);
        const float nearEdge = struck.component<engine::Collider>()->bounds().min.x;
        EXPECT_NEAR(spark.y, fist.y, 0.01F) << target;
        EXPECT_GE(spark.x, nearEdge) << target;
        // The spark lies past the near edge, but no further than the fist or 0.3 into the target.
        // With the edge at 5 and the fist at 5.5 it may be from 5 to 5.3; with the fist at 5.1,
        // only up to 5.1.
        EXPECT_LE(spark.x, std::min(fist.x, nearEdge + 0.3F)) << target;
    }
}

}  // namespace
