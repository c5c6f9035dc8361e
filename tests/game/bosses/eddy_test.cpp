/*
 * Fights Eddy on a tiny stage, from his spanner and thrown covers to his death and the small
 * selves he leaves. The fixture places him idle, and attack() puts a fighter within reach and
 * feeds the random source a fixed list of draws, so that his choices are known. The tests then run
 * time forward and read health, poses and rings. A separate object in the scene watches for his
 * end and shows the banner.
 */
#include "game/bosses/william_eddy/eddy/eddy_brain.h"
#include "game/bosses/william_eddy/eddy/eddy_health.h"
#include "game/enemies/enemy_parts.h"
#include "game/enemies/sensing/radius_sensor.h"
#include "game/enemies/shots/projectile.h"
#include "support/tiny_game.h"

namespace {

using namespace engine;
using namespace game;

class Eddy : public testing::Test {
protected:
    /// He stands idle until a test sets him going.
    void begin(int players = 1) {
        game.begin(players, R"([
            {name: Eddy, extends: bosses/eddy, at: [16, -3], BossEddyAIStateManager: {myState: idle}},
            {aaa: {Boss: Eddy, waitsForEnemies: true, vic: Victory Banner, GateTonext: Gate}}])");
    }
    BossEddyAIStateManager& brain() { return game.get<BossEddyAIStateManager>("Eddy"); }
    BossEddyHealthManager& health() { return game.get<BossEddyHealthManager>("Eddy"); }

    /// Sets him on a fighter who stands in front of him, with these draws.
    void attack(int player, std::vector<float> draws) {
        game.body(player)->setPosition({14, -3});
        brain().movement().DescideNo = ring::near;
        brain().myState = State::moveToPlayer;
        // The draws go in last, just before he acts on them, so nothing set up earlier can use
        // them up.
        game->random().script(std::move(draws));
        // The flag going false is the sign that the attack has begun.
        ASSERT_TRUE(game.runUntil([&] { return !brain().isAnimOff; }, 2));
    }

    testing_support::TinyGame game;
};

TEST_F(Eddy, HisSpannerTakesFortyAndThenHeFallsBackToThrow) {
    begin();
    attack(0, {0});
    // The flag does not stop this attack: the 40 still come off the 200.
    game.fighter().health->Invulnarable = true;
    game.run(1);
    EXPECT_EQ(game.fighter().health->CurrentHealth, 160);

    game->random().script({0});  // The far slot on his own side.
    ASSERT_TRUE(game.runUntil([&] { return brain().hasPose(pose::Slash5); }, 2));
    EXPECT_GE(brain()._distFromPlayer, 6);
    health().BasicAttackDamage();  // A hit does not stop the throw.
    // The two short runs put the release of the cover between 0.65 and 0.75 seconds after the hit.
    game.run(0.65F);
    EXPECT_FALSE(game->findByName("Manhole Cover(Clone)"));
    game.run(0.1F);
    const auto cover = game->findByName("Manhole Cover(Clone)").component<bottlethrow>();
    ASSERT_TRUE(cover);
    // He stands to the right of the fighter, so the cover has to fly left.
    EXPECT_EQ(cover->TransformType, Motion::Left);
    game.run(1);
    EXPECT_EQ(game.fighter().health->CurrentHealth, 160 - game.fighter().health->KnockBackAttackDamage);
}

TEST_F(Eddy, HisCoverThrownFromEitherFarSlotHitsAFighterWhoStandsStill) {
    begin();
    for (const auto& [slot, motion] : {std::pair{named::FarPoint1, Motion::Left}, {named::FarPoint2, Motion::Right}}) {
        game.body(0)->setPosition({12, -3});
        game.run(3);  // Back on his feet from the last one.
        // Read afresh for each slot, as the damage from the first cover stays.
        const int before = game.fighter().health->CurrentHealth;
        // Launched straight from the fighter's own slot, so this checks the cover's flight and
        // reach without Eddy's timing.
        launch(game->templateAt("bosses/eddy/cover"), motion, game.body(0).child(slot));
        game.run(1);
        EXPECT_EQ(game.fighter().health->CurrentHealth, before - game.fighter().health->KnockBackAttackDamage)
            << slot.text();
    }
}

TEST_F(Eddy, HurtsFighterTwoWhenFighterOneWasOutFromTheStart) {
    // Eddy has to start hidden here, so the fixture's own begin() will not do.
    game.begin(2,
               "[{name: Eddy, extends: bosses/eddy, at: [16, -3], active: false, "
               "BossEddyAIStateManager: {myState: idle}}]");
    // The first fighter goes before Eddy is shown, so he never sees him and must settle on the
    // second.
    game.body(0).remove();
    game.step();
    game.find("Eddy").show();
    game.run(1.1F);
    attack(1, {1});
    game.run(1);
    EXPECT_EQ(game.fighter(1).health->CurrentHealth, 160);
}

TEST_F(Eddy, TurnsBeforeHeLooksForAFighterBehindHim) {
    begin();
    ASSERT_GT(brain().object().scale.x, 0);
    brain().attacks().targetlayer = brain().sibling<RadiusSensor>()->myTargetLayer;  // Only the fighter himself.
    // Eddy stands at 16, so this is 2.5 behind him.
    game.body(0)->setPosition({18.5F, -3});
    game.step(2);
    brain().myState = State::attack;
    // One frame has to do both, in that order: a look before the turn would search the wrong side
    // and find nobody.
    game.step();
    EXPECT_TRUE(brain().attacks().hasPlayer);
}

TEST_F(Eddy, ABlockCostsStaminaInsteadOfHealth) {
    begin();
    game.hold(0, Action::Block);
    // The block must already be up when the attack begins.
    game.step(2);
    attack(0, {0});
    const float stamina = game.fighter().combat->currentStamina;
    // Waits for a drop of at least 4, which shows that the blow did land on the block.
    EXPECT_TRUE(game.runUntil([&] { return game.fighter().combat->currentStamina <= stamina - 4; }, 1));
    EXPECT_EQ(game.fighter().health->CurrentHealth, 200);
}

TEST_F(Eddy, DrawsAgainUntilAFinishingMovePlays) {
    begin();
    // A count of 3 makes the next attack a finishing move.
    brain().attacks().attackCount = 3;
    // The first draw, 2, gives no move that plays, so he draws again and the 1 gives Slash7.
    attack(0, {2, 1});
    EXPECT_TRUE(brain().hasPose(pose::Slash7));
    game.run(1.4F);
    EXPECT_FALSE(brain().hasPose(pose::Slash7));
    EXPECT_EQ(brain().attacks().attackCount, 0);
    EXPECT_EQ(brain().movement().DescideNo, ring::far);
}

TEST_F(Eddy, ShrugsOffASecondOfHitsAndLaughsOnceHurtEnough) {
    begin();
    health().CurrentHealth = 210;
    // The first hit takes him from 210 to 200 without a laugh, and the next to 190 with one. In
    // each round the second hit comes 0.9 seconds later and costs nothing, and 0.2 more seconds
    // open him up again.
    for (const auto& [left, laughs] : {std::pair{200, false}, std::pair{190, true}}) {
        health().BasicAttackDamage();
        game.run(0.9F);
        health().BasicAttackDamage();
        EXPECT_EQ(health().CurrentHealth, left);
        EXPECT_EQ(brain().hasPose(pose::Idle2), laughs);
        game.run(0.2F);
    }
}

TEST_F(Eddy, NeedsOneMoreHitAtZeroAndLeavesThreeSmallSelvesToBeat) {
    begin();
    health().CurrentHealth = 10;
    health().BasicAttackDamage();
    // At zero he does not die but goes down and gets up again, stumbling.
    game.run(6);
    ASSERT_TRUE(brain().hasPose(pose::Alive));
    EXPECT_TRUE(brain().hasPose(pose::Stumble));

    // Three hits in a single frame must still bring about one death, with three small selves and
    // not more.
    for (int blow = 0; blow < 3; ++blow) health().BasicAttackDamage();
    // His body stays for a while after the last hit and goes between 3.2 and 6.2 seconds.
    game.run(3.2F);
    EXPECT_TRUE(game.find("Eddy"));
    game.run(3);
    EXPECT_FALSE(game.find("Eddy"));
    const std::vector<ObjectRef> small = game->findAllByTag(tag::Enemy);
    EXPECT_EQ(small.size(), 3U);
    // Eddy is gone, but the scene's watcher is told to wait for enemies, so the banner stays
    // hidden while his small selves remain.
    EXPECT_FALSE(game.find("Victory Banner").isActive());

    for (const ObjectRef one : small) one.remove();
    game.step(2);
    EXPECT_TRUE(game.find("Victory Banner").isActive());
}

}  // namespace
