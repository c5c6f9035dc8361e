/*
 * Checks that the panels follow the fighters' values, and that combo displays, applause and
 * animation pulses start and stop when they should. The tests change combat, health or state
 * fields directly, step the game and read the widgets. The last test covers the random pick that
 * avoids repeats.
 */
#include "game/fighters/hud/headsup.h"
#include "game/no_repeat_pick.h"
#include "stand_ins.h"

namespace {

using namespace testing_support;

TEST(Hud, ShowsEachFightersBarsAndLives) {
    TinyGame game;
    game.begin(2);
    game.fighter(0).combat->currentStamina = 40;
    game.fighter(1).health->CurrentHealth = 70;
    game.state().p2currentLives = 9;
    game.step();
    EXPECT_EQ(game.get<engine::Slider>("Rook Panel/Stamina").value(), 40);
    EXPECT_EQ(game.get<engine::Slider>("Rook Panel/Health").value(), 200);
    EXPECT_EQ(game.get<engine::Slider>("Juno Panel/Health").value(), 70);
    // Nine lives show as "5": the display stops there, though the state holds more.
    EXPECT_EQ(game.get<engine::Text>("Juno Panel/Lives").text, "5");
}

TEST(Hud, AComboShowsFromTheSecondHitAndEndsThreeSecondsLater) {
    TinyGame game;
    game.begin(1);
    int& hits = game.fighter().combat->hits;
    const engine::ObjectRef panel = game.find("Rook Panel/Combo");
    for (int hit = 1; hit <= 9; ++hit) {
        ++hits;
        game.step();
        EXPECT_EQ(panel.isActive(), hit > 1);
        EXPECT_EQ(game.get<engine::Text>("Rook Panel/Combo/Count").text, std::to_string(hit));
        // Hits come 24 frames apart. The ninth still shows on frame 193, yet by frame 216 the
        // count is back at 0, so later hits do not restart the time that began with the second.
        game.step(23);
    }
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(panel.isActive());
}

TEST(Hud, TheTenthHitIsApplauded) {
    TinyGame game;
    game.begin(1);
    const auto& crowd = game.get<engine::AudioSource>("AiAudioManager");
    game.fighter().combat->hits = 9;
    EXPECT_FALSE(game.runUntil([&] { return crowd.isPlaying(); }, 1));
    game.fighter().combat->hits = 10;
    EXPECT_TRUE(game.runUntil([&] { return crowd.isPlaying(); }, 1));
}

TEST(Hud, APulseCutShortByHidingLetsTheNextOneStart) {
    TinyGame game;
    game.begin(1);
    game.load("[{name: Hud, HeadsupScript: {myanim: .}, Animator: {}}]");
    auto& hud = game.get<game::HeadsupScript>("Hud");
    const auto pulses = [&] { return game.get<engine::Animator>("Hud").get("go"); };
    hud.comboanim();
    // Hidden in mid-pulse. The pulse must be off on return and must not block the next one.
    hud.object().hide();
    hud.object().show();
    EXPECT_FALSE(pulses());
    hud.comboanim();
    game.run(0.5F);
    EXPECT_TRUE(pulses());
    game.run(0.2F);
    EXPECT_FALSE(pulses());
}

TEST(NoRepeatPick, NeverRepeatsUnlessItHasNoChoice) {
    engine::Random random(1);
    int previous = 0;
    // Only the first 8 depends on the seed. After that each pick must differ from `previous`,
    // which leaves one choice out of two.
    for (const int expected : {8, 7, 8, 7}) EXPECT_EQ(game::pickNoRepeat<int>(random, {7, 8}, previous), expected);
    EXPECT_EQ(game::pickNoRepeat<int>(random, {7}, previous), 7);
    // With nothing to choose from the answer is 0, not the previous 7.
    EXPECT_EQ(game::pickNoRepeat<int>(random, {}, previous), 0);
}

}  // namespace
