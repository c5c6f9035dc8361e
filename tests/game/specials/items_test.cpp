/*
 * Drops items on fighters and checks their effect, how long the item stays and what the HUD shows.
 * Pickups are driven by dropOn followed by game time, as nothing is applied in the same instant.
 * The special items write the fighter's held state, which the icon test sets directly to see the
 * HUD follow it. The last test covers the text of the stamina label.
 */
#include "game/specials/items/refreshments.h"
#include "game/specials/items/special_item.h"
#include "game/specials/items/stamina_label.h"
#include "specials_game.h"

namespace game {
namespace {

using testing_support::SpecialsGame;
using enum PUSTATE;

TEST(Items, EachDoesItsTakerGoodOnceAndFlashes) {
    for (const int player : {0, 1}) {
        SpecialsGame game;
        game.begin(2);
        const Fighter taker = game.fighter(player);
        // A reference, so the later checks see the flash come and go on the live sprite; lives
        // below works the same way.
        const engine::Color& tint = game.body(player).component<engine::Sprite>()->color;
        const int& lives = player == 0 ? game.state().p1currentLives : game.state().p2currentLives;
        taker.health->CurrentHealth = 100;
        taker.combat->currentStamina = 0;

        const engine::ObjectRef meal = game.dropOn(player, "small_meal");
        game.run(0.05F);
        EXPECT_NE(tint, engine::white);
        // A second touch while the meal is already taken but not yet gone. Counted twice it would
        // give 170 instead of 100 + 35 = 135.
        meal.component<pickUp>()->onTriggerEnter(*game.body(player));
        game.run(0.15F);
        EXPECT_EQ(taker.health->CurrentHealth, 135);
        EXPECT_EQ(tint, engine::white);
        EXPECT_FALSE(meal);

        game.dropOn(player, "stamina");
        game.dropOn(player, "life");
        game.run(0.15F);
        EXPECT_FLOAT_EQ(taker.combat->currentStamina, 100);
        // The life comes later than the stamina dropped with it: not yet at 0.15 s, but by 0.3 s.
        EXPECT_EQ(lives, startingLives);
        game.run(0.15F);
        EXPECT_EQ(lives, startingLives + 1);
    }
}

TEST(Items, ASpecialItemReplacesWhatIsHeld) {
    SpecialsGame game;
    game.begin(2);
    for (const auto& [item, special] : {std::pair{"kegs", CAPBEER},
                                        {"kim", KIM},
                                        {"flying_kick", MODC},
                                        {"geyser", GEYS},
                                        {"rugby", RUGGERS},
                                        {"taxi", TAXI},
                                        {"jackhammer", JACK},
                                        {"shark", SHAWK}}) {
        // Each badge lands on a fighter who still holds the one before, from the second round on.
        const engine::ObjectRef badge = game.dropOn(1, engine::join("specials/", item));
        game.run(0.5F);
        EXPECT_EQ(game.record().P2currentState, special) << item;
        // The badge outlives its picture: hidden by 0.5 s, removed by 0.7 s.
        EXPECT_FALSE(badge.component<sppu>()->mysp->isEnabled());
        game.run(0.2F);
        EXPECT_FALSE(badge);
    }
    EXPECT_EQ(game.held(0), NONE);
}

TEST(Items, ASpecialItemWithAnUnknownNumberStays) {
    SpecialsGame game;
    game.begin(1);
    game.held(0) = KIM;
    const engine::ObjectRef badge = game.dropOn(0, "specials/taxi");
    // Changed before any step runs, so the pickup sees only the 9, one past the highest special.
    badge.component<sppu>()->specialNUM = 9;
    // Far longer than the 0.7 s in which a valid badge is gone.
    game.run(2);
    EXPECT_TRUE(badge);
    EXPECT_EQ(game.held(0), KIM);
}

TEST(SpecialIcons, FollowTheHeldSpecialButNotADamagedRecordOrAnAbsentFighter) {
    SpecialsGame game;
    game.begin(1);
    game.record().P2currentState = JACK;
    // The order matters: 9 must leave the Kim icon of the round before in place, and only NONE
    // clears it.
    for (const auto& [held, shown] : {std::pair{KIM, "Kim"}, {static_cast<PUSTATE>(9), "Kim"}, {NONE, ""}}) {
        game.held(0) = held;
        game.step(2);
        EXPECT_EQ(game.icons(0), shown);
        EXPECT_EQ(game.icons(1), "");
    }
}

TEST(StaminaLabel, ShowsSevenDigitsAtMost) {
    SpecialsGame game;
    game.begin(1, "[{name: Label, Text: {}, StaminaUITemp: {}}]");
    // 100 / 3 is cut to seven digits as 33.33333, while 37.5 and 100 get no trailing zeros.
    for (const auto& [stamina, text] :
         {std::pair{37.5F, "37.5"}, {100.F, "100"}, {100.F / 3, "33.33333"}, {0.F, "0"}}) {
        game.fighter().combat->currentStamina = stamina;
        game.step();
        EXPECT_EQ(game.get<engine::Text>("Label").text, engine::join("Stamina: ", text));
    }
}

}  // namespace
}  // namespace game
