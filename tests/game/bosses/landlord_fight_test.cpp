// The last fight as it is shipped, played by the bot from the intro to the ending.
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "game/enemies/health/enemy_health.h"
#include "playtest/run.h"
#include "put_out.h"

namespace {

using namespace engine;
namespace tag = game::tag;

/// Expects the bot to reach the ending without a retry.
void win(const playtest::GameOptions& game, const std::function<void(World&)>& afterFrame) {
    // The trace reads the optional difficulty directly, so every caller has to set it.
    SCOPED_TRACE(join(game.players, " players, difficulty ", *game.difficulty, ", seed ", game.seed));
    std::set<int> scenes;
    const auto watch = [&](World& world) {
        scenes.insert(world.sceneIndex());
        afterFrame(world);
    };
    EXPECT_TRUE(playtest::runScene({.game = game, .scene = "38", .bot = true, .afterFrame = watch}).ok());
    // The sets must match exactly, so a run that passes through a further scene fails even if it
    // ends well.
    EXPECT_EQ(scenes, std::set({38, 39}));
}

TEST(LandlordFight, TheBotWinsAndMeetsEveryMove) {
    // The set is shared by all six runs, so it is enough that a move turns up in one of them.
    std::set<std::string> seen;
    const auto note = [&](World& world) {
        world.each<game::EnemyHealth>(
            [&](const game::EnemyHealth& body) { seen.insert(body.sibling<Animator>()->clipName().string()); });
        // These are objects of their own and not clips of a body, so they are looked up by the
        // names of their clones.
        for (const Name shot : {Name("Lightning(Clone)"), Name("Stamp(Clone)"), Name("Coin(Clone)"),
                                Name("Padlock(Clone)"), Name("Thundercloud(Clone)"), Name("Steam(Clone)")}) {
            if (world.findByName(shot)) seen.insert(shot.string());
        }
    };
    // The seed goes up before each run, which gives the six combinations the fixed seeds 1 to 6.
    std::uint64_t seed = 0;
    for (const int players : {1, 2}) {
        for (const int difficulty : {0, 1, 2})
            win({.players = players, .difficulty = difficulty, .seed = ++seed}, note);
    }
    for (const char* move : {"key_thrust", "key_slash", "gavel", "door_in", "call_storm", "Lightning(Clone)",
                             "Stamp(Clone)", "split", "Coin(Clone)", "Padlock(Clone)", "Thundercloud(Clone)", "stomp",
                             "crack_open", "rebuild", "piston", "wrecking_arm", "quake", "Steam(Clone)", "collapse"}) {
        EXPECT_TRUE(seen.contains(move)) << move;
    }
}

TEST(LandlordFight, HeSplitsEvenIfHeIsBeatenWhileChanging) {
    bool wasBeaten = false;
    win({.difficulty = 0}, [&](World& world) {
        const auto first = world.findByTag(tag::MegaManP1).component<game::EnemyHealth>();
        // Blows fall just on the frames that show the change. After the last of them wasBeaten
        // keeps its value, which proves that the case under test really came up.
        if (!first || !first->hasPose("Transform")) return;
        first->BasicAttackDamage();
        wasBeaten = first->isdead;
    });
    EXPECT_TRUE(wasBeaten);
}

TEST(LandlordFight, EitherFighterCanFinishAlone) {
    std::uint64_t seed = 0;
    for (const int player : {0, 1}) {
        // Each fighter is put out once while the first body stands and once while the third does,
        // so four runs are played.
        for (const Name fallsTo : {tag::MegaManP1, tag::MegaManP3}) {
            bool foughtAlone = false;
            win({.players = 2, .difficulty = 1, .seed = ++seed}, [&](World& world) {
                if (world.findByTag(fallsTo)) testing_support::putOut(world, player);
                // This turns true once the third body is there without the chosen fighter. Without
                // it, a win by both fighters would pass unnoticed.
                foughtAlone |=
                    world.findByTag(tag::MegaManP3) && !world.findByTag(player == 0 ? tag::Player : tag::Player2);
            });
            EXPECT_TRUE(foughtAlone);
        }
    }
}

}  // namespace
