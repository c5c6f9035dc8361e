/*
 * Follows a special from the button press to the moment its fighter is free again. Most tests set
 * the held special and tap the button with summon, then read camera size, midpoint height, live
 * EffectTimer objects and canspecial at chosen moments. They cover turns between partners,
 * sequences cut short by a removed fighter or a scene change, and the damage done. The last test
 * drives the same kind of effect from a key instead.
 */
#include "engine/audio/mixer.h"
#include "engine/camera/view.h"
#include "game/enemies/street/street_health.h"
#include "game/names.h"
#include "game/specials/effect_events.h"
#include "game/specials/key_director.h"
#include "game/specials/props/breakable.h"
#include "specials_game.h"

namespace game {
namespace {

using engine::Action;
using testing_support::Names;
using testing_support::SpecialsGame;
using enum PUSTATE;

TEST(SpecialSequence, ZoomsInHoldsTheFighterAndPutsEverythingBack) {
    SpecialsGame game;
    game.begin(1);
    const Fighter rook = game.fighter();
    const engine::CameraRig& rig = game.rig(named::SingleplayerCam);
    const float midpoint = game.midpointY();

    game.summon(0, TAXI);
    game.run(0.4F);
    // The zoom goes from 5 to 4.5 and starts before the effect and the invulnerability do.
    EXPECT_FLOAT_EQ(rig.size, 4.5F);
    EXPECT_FLOAT_EQ(rig.damping, 2);
    EXPECT_FLOAT_EQ(game.midpointY(), midpoint - 0.5F);
    EXPECT_FALSE(rook.health->Invulnarable);
    EXPECT_EQ(game.namesWith<EffectTimer>(), Names{});

    // A press during the sequence must not start a second effect, hence the single name expected
    // below.
    game.tap(0, Action::Special);
    game.run(1.75F);
    EXPECT_TRUE(rook.health->Invulnarable);
    EXPECT_FALSE(rook.movement->isEnabled());
    EXPECT_EQ(rook.animator->clipName(), engine::Name("summon_held"));
    EXPECT_EQ(game.namesWith<EffectTimer>(), Names{"Taxi Special(Clone)"});
    // The effect is placed by the middle of the view, not by the fighter.
    EXPECT_NEAR(game->findByName("Taxi Special(Clone)")->position().x, game->view().rect().centre().x, 0.3F);

    game.run(0.25F);
    EXPECT_FALSE(rook.health->Invulnarable);
    EXPECT_TRUE(rook.movement->isEnabled());
    EXPECT_FLOAT_EQ(game.midpointY(), midpoint);
    game.run(1);
    // Control comes back first; the camera and the idle clip are checked only a second later.
    EXPECT_FLOAT_EQ(rig.size, 5);
    EXPECT_EQ(rook.animator->clipName(), engine::Name("idle"));
}

TEST(SpecialSequence, AnEmptyPressKillsTheButtonUntilAnItemIsTaken) {
    SpecialsGame game;
    game.begin(1);
    game.tap(0, Action::Special);
    game.step();
    // Puts a special in hand without a pickup, which is not enough to bring the button back.
    game.summon(0, GEYS);
    game.run(1);
    EXPECT_EQ(game.namesWith<EffectTimer>(), Names{});

    game.dropOn(0, "specials/kim");
    game.run(0.1F);
    game.tap(0, Action::Special);
    game.run(1);
    EXPECT_EQ(game.namesWith<EffectTimer>(), Names{"Kim Special(Clone)"});
}

TEST(SpecialSequence, OnlyASpecialLaterInTheOrderFollowsWithoutAPress) {
    // The numbers of PUSTATE do not give this order: Geys is 2 and Kim 4 in the effects test
    // below, yet KIM does not follow GEYS.
    for (const auto& [next, effects] : {std::pair{JACK, Names{"Jack Special(Clone)"}}, std::pair{KIM, Names{}}}) {
        SpecialsGame game;
        game.begin(1);
        game.summon(0, GEYS);
        // Waits for the first special to be spent, so the next one is put into an empty hand while
        // the sequence is still running.
        ASSERT_TRUE(game.runUntil([&] { return game.held(0) == NONE; }, 3));
        game.held(0) = next;
        game.run(1);
        EXPECT_EQ(game.namesWith<EffectTimer>(), effects);
    }
}

TEST(SpecialSequence, PartnersTakeTurnsAndEachSpendsTheirOwn) {
    SpecialsGame game;
    game.begin(2);
    game.held(1) = SHAWK;
    // The partner's button is already down when fighter 0 presses, so both ask at once and only
    // one may start.
    game.hold(1, Action::Special);
    game.summon(0, KIM);
    game.letGo(1, Action::Special);
    game.run(1);
    EXPECT_EQ(game.namesWith<EffectTimer>(), Names{"Kim Special(Clone)"});
    // The camera for two is zoomed through minSize, where the one for a single player uses size.
    EXPECT_FLOAT_EQ(game.rig(named::MultiplayerCam).minSize, 4.5F);
    game.run(1.5F);
    EXPECT_EQ(game.held(0), NONE);
    EXPECT_EQ(game.held(1), SHAWK);
    EXPECT_TRUE(game.sequence(1).canspecial);
}

TEST(SpecialSequence, AFighterOutOfLivesStartsNone) {
    for (const int player : {0, 1}) {
        SpecialsGame game;
        game.begin(2);
        (player == 0 ? game.state().p1currentLives : game.state().p2currentLives) = 1;
        game.fighter(player).health->CurrentHealth = 0;
        ASSERT_TRUE(game.runUntil([&] { return player == 0 ? game.state().IsP1Dead : game.state().IsP2Dead; }, 5));
        // The body is still there after the last life, so the press below does reach a fighter.
        ASSERT_TRUE(game.body(player));
        game.summon(player, GEYS);
        // A sequence that started would have set the partner's canspecial to false.
        EXPECT_TRUE(game.sequence(1 - player).canspecial);
    }
}

TEST(SpecialSequence, CutShortItStillReleasesPartnerCameraAndMidpoint) {
    // Cut short at 0.1 s, during the opening of the sequence, and at 1 s, when the effect is out.
    for (const auto& [player, seconds] : {std::pair{0, 0.1F}, {0, 1.F}, {1, 0.1F}, {1, 1.F}}) {
        SpecialsGame game;
        game.begin(2);
        const float midpoint = game.midpointY();
        game.summon(player, GEYS);
        game.run(seconds);
        // Proves that a sequence is under way; otherwise the checks after the removal would pass
        // without testing anything.
        ASSERT_FALSE(game.sequence(1 - player).canspecial);
        game.body(player).remove();
        game.run(2);
        EXPECT_TRUE(game.sequence(1 - player).canspecial);
        EXPECT_FLOAT_EQ(game.rig(named::MultiplayerCam).minSize, 5);
        EXPECT_FLOAT_EQ(game.midpointY(), midpoint);
        EXPECT_EQ(game.namesWith<EffectTimer>(), Names{});
    }
}

TEST(SpecialSequence, ItsZoomDoesNotFollowIntoTheNextStage) {
    SpecialsGame game;
    // A size of its own, different from both 5 and 4.5, so a zoom or a reset left over from the
    // old stage would show.
    game.writeStage(3, "[{name: LevelSettings, LevelSettings: {camSize: 5.5}}]");
    game.begin(1);
    game.summon(0, GEYS);
    game->loadScene(3);
    game.run(2);
    EXPECT_FLOAT_EQ(game.rig(named::SingleplayerCam).size, 5.5F);
}

TEST(SpecialEffects, EachSoundsFellsAFarEnemyAndIsSpentBeforeItsFighterIsFree) {
    // Must stand in the order of the PUSTATE numbers, as special 4 looks up entry 3, Kim.
    const Names names{"Modc", "Geys", "Ruggers", "Kim", "CapBeer", "Shawk", "Taxi", "Jack"};
    for (const int player : {0, 1}) {
        SpecialsGame game;
        game.begin(2);
        for (int special = 1; special <= 8; ++special) {
            const std::string name = engine::entry(names, special - 1);
            SCOPED_TRACE(engine::join(name, " of player ", player));
            // At x = 60, far from the fighters, so the damage cannot depend on touching the
            // effect.
            const engine::ObjectRef punk = game->create(game->templateAt("enemies/punk"), {60, -3});
            game.summon(player, static_cast<PUSTATE>(special));
            game.run(1);
            ASSERT_EQ(game.namesWith<EffectTimer>(), Names{name + " Special(Clone)"});
            EXPECT_EQ(game.icons(player), name);
            EXPECT_TRUE(
                game->findByName(engine::Name(name + " Special(Clone)")).component<engine::AudioSource>()->isPlaying());

            ASSERT_TRUE(game.runUntil([&] { return game.sequence(player).canspecial; }, 2));
            EXPECT_EQ(game.held(player), NONE);
            EXPECT_EQ(game.namesWith<EffectTimer>(), Names{});
            // Read only after the effect is gone, which shows that the damage came before the
            // fighter was free.
            EXPECT_LE(punk.component<aiHealthManager>()->CurrentHealth, 0);
            // Leaves no punk behind for the next special in the same game.
            punk.remove();
        }
    }
}

TEST(SpecialEffects, FireReachesOnlyWhatIsTaggedEnemy) {
    SpecialsGame game;
    // Bare has the tag but no component that could take damage, so Fire must pass over it without
    // failing.
    game.begin(1, R"([{name: Blow, Specials_Damage: {}}, {name: Bare, tag: Enemy},
                      {name: Thrower, extends: enemies/thrower, at: [60, -3]},
                      {name: Minion, extends: enemies/minion, tag: Vosktoid, at: [50, -3]},
                      {name: Crate, extends: props/crate}, {name: Target, extends: props/crate, tag: Enemy}])");
    const int thrower = game.get<HitTarget>("Thrower").remainingHealth();
    const int minion = game.get<HitTarget>("Minion").remainingHealth();
    game.get<Specials_Damage>("Blow").Fire();
    EXPECT_EQ(game.get<HitTarget>("Thrower").remainingHealth(), thrower);
    EXPECT_EQ(game.get<HitTarget>("Minion").remainingHealth(), minion);
    // Crate and Target differ only in the tag, so the one hit on Target comes from the tag alone.
    EXPECT_EQ(game.get<Breakable>("Crate").NoOfHit, 0);
    EXPECT_EQ(game.get<Breakable>("Target").NoOfHit, 1);
}

void tapN(SpecialsGame& game) {
    // Down and up before any step runs, so the press has to be remembered until the next frame.
    game->input().devices().setKey(engine::Key::N, true);
    game->input().devices().setKey(engine::Key::N, false);
    game.run(0.1F);
}

TEST(KeyDirector, EachPressPlaysTheEffectAndTheLongVersionIsSilent) {
    SpecialsGame game;
    game.begin(1, R"([{name: Director,
                       specials: {holder: specials/rook/taxi, offset: 1, camSize: 4, audioMixer: kept/mixer}}])");
    const float lowered = game.midpointY();
    tapN(game);
    tapN(game);
    game.run(0.6F);
    EXPECT_EQ(game.namesWith<EffectTimer>().size(), 2U);
    // Both effects are still running, and each lowers the midpoint by its offset of 1, so the two
    // add up to 2.
    EXPECT_FLOAT_EQ(game.midpointY(), lowered - 2);
    game.run(3);
    // Each effect has to give back its own share, or the height would not return to where it
    // began.
    EXPECT_FLOAT_EQ(game.midpointY(), lowered);

    // Switches the same director to the long version, which also mutes the mixer, zooms to its
    // camSize of 4 and shields the fighter.
    game.get<specials>("Director").isOlvak = true;
    tapN(game);
    game.run(3.2F);
    EXPECT_FLOAT_EQ(game->mixer().decibels("Volume"), -80);
    EXPECT_FLOAT_EQ(game.rig(named::SingleplayerCam).size, 4);
    EXPECT_TRUE(game.fighter().health->Invulnarable);
    // About 4.7 s after the key, by which time sound, camera and movement must all be back.
    game.run(1.4F);
    EXPECT_FLOAT_EQ(game->mixer().decibels("Volume"), 0);
    EXPECT_FLOAT_EQ(game.rig(named::SingleplayerCam).size, 5);
    EXPECT_TRUE(game.fighter().movement->isEnabled());
}

}  // namespace
}  // namespace game
