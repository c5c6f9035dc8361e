/*
 * Checks how fighters move under keyboard, pad and touch, and when stamina, jumps or knock-downs
 * take that control away. Input is held on the devices while the game runs, and distance, speed or
 * animator state is read afterwards. The last test sends two fighters apart to see that the
 * picture and the street hold them.
 */
#include "engine/camera/view.h"
#include "stand_ins.h"

namespace {

using engine::Action;
using namespace testing_support;

float travelInHalfASecond(TinyGame& game, int player) {
    // A few frames for a change of input to take effect, so that the measured half second holds
    // one steady speed.
    game.step(3);
    const float from = game.body(player)->position().x;
    game.run(0.5F);
    return game.body(player)->position().x - from;
}

TEST(FighterMovement, BothWalkAndRunOnTheKeyboard) {
    for (const int player : {0, 1}) {
        TinyGame game;
        game.begin(2);
        game.hold(player, Action::Horizontal);
        // Walking covers 2.5 in half a second, a speed of 5, and costs no stamina. Running covers
        // 4, a speed of 8, and costs about 8 stamina.
        EXPECT_NEAR(travelInHalfASecond(game, player), 2.5F, 0.11F);
        EXPECT_EQ(game.fighter(player).combat->currentStamina, 100);
        game.hold(player, Action::Run);
        EXPECT_NEAR(travelInHalfASecond(game, player), 4, 0.17F);
        EXPECT_NEAR(game.fighter(player).combat->currentStamina, 92, 0.7F);
        game.letGo(player, Action::Run);
        EXPECT_NEAR(travelInHalfASecond(game, player), 2.5F, 0.11F);
    }
}

TEST(FighterMovement, FighterOneWalksAndRunsOnAPadAndByTouch) {
    TinyGame game;
    game.begin(1);
    engine::Devices& devices = game->input().devices();
    devices.setPadAxis(0, engine::PadAxis::X, 1);
    EXPECT_NEAR(travelInHalfASecond(game, 0), 2.5F, 0.11F);
    devices.setPadButton(0, engine::PadButton::RightTrigger, true);
    EXPECT_NEAR(travelInHalfASecond(game, 0), 4, 0.17F);
    // Without this the pad would keep driving the fighter, and the touch checks would prove
    // nothing.
    devices.releasePad(0);

    const engine::Vec2 stick = game.find("Touch Controls/Stick")->position();
    // The distance of the finger from the stick's centre picks the pace: 50 walks and 120 runs.
    devices.setTouch(1, stick + engine::Vec2{50, 0});
    EXPECT_NEAR(travelInHalfASecond(game, 0), 2.5F, 0.11F);
    devices.setTouch(1, stick + engine::Vec2{120, 0});
    EXPECT_NEAR(travelInHalfASecond(game, 0), 4, 0.17F);
}

TEST(FighterMovement, RunningNeedsMoreStaminaThanAJumpAttack) {
    // Stamina equal to the cost of a jump attack is not enough to run; one more is.
    for (const auto& [spare, runs] : {std::pair{0.F, false}, {1.F, true}}) {
        TinyGame game;
        game.begin(1);
        const game::Fighter rook = game.fighter();
        rook.combat->currentStamina = rook.combat->jumpAttackStaminaCost + spare;
        game.hold(0, Action::Horizontal);
        game.hold(0, Action::Run);
        game.step();
        EXPECT_EQ(rook.animator.get("Running"), runs);
    }
}

TEST(FighterMovement, AJumpIsSafeForHalfASecondAndThenRootedForAnother) {
    TinyGame game;
    game.begin(1);
    const game::Fighter rook = game.fighter();
    game.hold(0, Action::Horizontal);
    game.tap(0, Action::Jump);
    game.run(0.45F);
    // At 0.45 seconds the jump still shields the fighter, so the blow takes nothing. By 0.55 the
    // shield must be gone.
    rook.health->KnockBackAttack();
    EXPECT_EQ(rook.health->CurrentHealth, 200);
    game.run(0.1F);
    EXPECT_FALSE(rook.health->Invulnarable);
    const float landing = game.body(0)->position().x;
    EXPECT_GT(landing, 6);
    game.run(0.4F);
    // Horizontal is still held, so standing still here means the fighter is rooted. By 1.15
    // seconds the same key moves him again.
    EXPECT_EQ(game.body(0)->position().x, landing);
    game.run(0.2F);
    EXPECT_GT(game.body(0)->position().x, landing);
}

TEST(FighterMovement, KeysLetGoWhileFighterTwoIsBusyDoNotStick) {
    TinyGame game;
    game.begin(2);
    const game::Fighter juno = game.fighter(1);
    game.hold(1, Action::Run);
    game.step();
    game.tap(1, Action::Jump);
    // Let go in mid-jump, when the fighter does not answer to keys. The speed must still be back
    // at the walking 5 afterwards.
    game.letGo(1, Action::Run);
    game.run(1.2F);
    EXPECT_EQ(juno.movement->walkSpeed, 5);

    game.hold(1, Action::Block);
    game.step();
    juno.health->KnockBackAttack();
    game.letGo(1, Action::Block);
    // Longer than a knock-down, which takes about 1.3 seconds, so the fighter is in control again
    // when the block is checked.
    game.run(1.6F);
    EXPECT_FALSE(juno.combat->isBlocking);
}

TEST(FighterMovement, TurningCarriesTheAttackPointsAlong) {
    TinyGame game;
    game.begin(1);
    game.hold(0, Action::Horizontal, -1);
    game.step();
    // The two points swap sides together: facing left, the fist's point is at -1.5 and the elbow's
    // at 1.5.
    EXPECT_EQ(game.body(0).child("AttackPos")->localPosition.x, -1.5F);
    EXPECT_EQ(game.body(0).child("ElbowAttackPos")->localPosition.x, 1.5F);
}

TEST(FighterMovement, TwoFightersWhoPartCannotLeaveThePictureOrTheStreet) {
    for (const int leader : {0, 1}) {
        TinyGame game;
        game.begin(2, "[{name: SpawnPoint, at: [14, -2.7]}]");
        game.hold(leader, Action::Horizontal);
        game.hold(leader, Action::Run);
        game.hold(1 - leader, Action::Horizontal, -1);
        for (int frame = 0; frame < 480; ++frame) {
            // For the first half the fighters only pull apart sideways. Then they also part in
            // depth, fighter 1 towards the upper edge of the street and fighter 2 towards the
            // lower.
            if (frame == 240) {
                game.hold(0, Action::Vertical);
                game.hold(1, Action::Vertical, -1);
            }
            game.step();
            for (const int player : {0, 1}) {
                // Checked in each frame, since a fighter might slip out of the picture and be
                // pushed back before the end.
                ASSERT_TRUE(game->view().steadyRect().contains(game.body(player)->position())) << frame;
            }
        }
        EXPECT_NEAR(game.body(0)->position().y, -1.4F, 0.05F);
        EXPECT_NEAR(game.body(1)->position().y, -4.5F, 0.05F);
    }
}

}  // namespace
