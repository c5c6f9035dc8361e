// The shipped fights with the doorman, William and Eddy, played from start to finish.
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "game/fighters/fighter.h"
#include "game/flow/stage/gate.h"
#include "game/tags.h"
#include "playtest/bot/bot.h"
#include "playtest/game_run.h"
#include "put_out.h"

namespace {

using namespace engine;
using playtest::GameRun;
using testing_support::putOut;

struct Fight {
    const char* scene;
    Name boss;
    /// The clips of every move that he can make against the bot.
    std::set<std::string> moves;
};

const Fight fights[] = {
    {"4", "Doorman", {"haymaker", "backhand", "stamp_ticket", "defeat"}},
    {"6", "William", {"cane", "twirl_kick", "beam", "call", "vanish", "appear", "floored", "defeat"}},
    {"26",
     "Eddy",
     {"spanner_chop", "spanner_jab", "hat_ram", "flying_boots", "quake", "whirl", "kick_cover", "laugh_it_off",
      "out_on_his_feet", "defeat"}},
};

constexpr int longestFight = 60 * 300;

class LieutenantFight : public testing::TestWithParam<Fight> {
protected:
    // Says who is put out and from which frame. The default frame equals the limit of the loop in
    // win, which never gets there, so an empty Loss leaves both fighters in.
    struct Loss {
        int player = 0;
        int frame = longestFight;
    };

    /// Lets the bot play until the gate shows, without a retry.
    void win(const playtest::GameOptions& options, Loss loss) {
        SCOPED_TRACE(join(options.players, " players, difficulty ", *options.difficulty, ", seed ", options.seed));
        GameRun run(options);
        World& world = run.world();
        run.startAt(GetParam().scene);
        playtest::Bot bot(world, options.players, options.seed);
        // Counted after startAt, so that a later load ends the loop as a fight not won.
        const int loads = world.sceneLoads();
        bool isWon = false;
        for (int frame = 0; frame < longestFight && !isWon && world.sceneLoads() == loads; ++frame) {
            // Repeated from that frame on: putOut does nothing once the fighter is gone or has no
            // health, and until then it tries again if a blow did not count.
            if (frame >= loss.frame) putOut(world, loss.player);
            bot.act();
            run.step();
            // The boss may already be gone, so his clip is noted only while he is found. The set
            // grows over all the runs within one test, and the next test starts with an empty one.
            if (const auto boss = world.findByName(GetParam().boss).component<Animator>()) {
                seen.insert(boss->clipName().string());
            }
            world.each<game::Gate>([&](const game::Gate& /*gate*/) { isWon = true; });
        }
        EXPECT_TRUE(isWon) << bot.waitingFor();
        EXPECT_FALSE(world.findByName(GetParam().boss));
        EXPECT_FALSE(world.findByTag(game::tag::Enemy));
        if (loss.frame < longestFight) {
            EXPECT_FALSE(world.findByTag(loss.player == 0 ? game::tag::Player : game::tag::Player2));
        }
        EXPECT_EQ(run.warnings(), std::vector<std::string>());
    }

    std::set<std::string> seen;
};

// Six fights, with seeds 1 to 6, share one set of clips: a move has to turn up in one of them, not
// in all.
TEST_P(LieutenantFight, TheBotWinsAndMeetsEveryMove) {
    std::uint64_t seed = 0;
    for (const int players : {1, 2}) {
        for (const int difficulty : {0, 1, 2}) win({.players = players, .difficulty = difficulty, .seed = ++seed}, {});
    }
    for (const std::string& move : GetParam().moves) EXPECT_TRUE(seen.contains(move)) << move;
}

TEST_P(LieutenantFight, EitherFighterCanFinishAlone) {
    std::uint64_t seed = 0;
    for (const int player : {0, 1}) {
        // Frame 1 leaves the partner alone almost from the start, frame 900 after a stretch fought
        // together. For two players that makes four fights, with seeds 1 to 4.
        for (const int frame : {1, 60 * 15}) win({.players = 2, .difficulty = 1, .seed = ++seed}, {player, frame});
    }
}

TEST_P(LieutenantFight, AFighterWhoOnlyStandsThereDies) {
    GameRun run({.difficulty = 0});
    World& world = run.world();
    run.startAt(GetParam().scene);
    run.step();
    const ObjectRef fighter = world.findByTag(game::tag::Player);
    fighter->setPosition({11.5F, -2.4F});
    const auto health = game::Fighter::of(fighter).health;
    run.step();
    // Without this check a fighter who had no health to begin with would pass the test.
    ASSERT_GT(health->CurrentHealth, 0);
    for (int frame = 0; frame < longestFight && health->CurrentHealth > 0; ++frame) run.step();
    EXPECT_LE(health->CurrentHealth, 0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, LieutenantFight, testing::ValuesIn(fights),
                         [](const auto& tested) { return tested.param.boss.string(); });

}  // namespace
