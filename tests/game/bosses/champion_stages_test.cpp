// The shipped stages of Kim, the Dirks and Zoem, played from start to end.
#include <gmock/gmock.h>

#include <set>

#include "engine/animation/animator.h"
#include "game/fighters/fighter.h"
#include "game/flow/state/state_manager.h"
#include "game/tags.h"
#include "playtest/run.h"

namespace game {
namespace {

using namespace engine;

// One boss fight as test data. The moves are names of animation clips, and the tag finds the boss
// in the running scene.
struct ChampionStage {
    std::string boss;
    std::string scene;
    Name tag;
    std::vector<std::string> moves;
};

// The test names are built from this text, so a boss's name must be unique and made of letters,
// digits or underscores.
void PrintTo(const ChampionStage& stage, std::ostream* out) { *out << stage.boss; }

class Champions : public testing::TestWithParam<ChampionStage> {
protected:
    // Plays the scene with the bot in control and tells whether the run ended well. The callback
    // sees the world after each frame.
    static bool botWins(const playtest::GameOptions& game, const std::function<void(World&)>& afterFrame) {
        return playtest::runScene({.game = game, .scene = GetParam().scene, .bot = true, .afterFrame = afterFrame})
            .ok();
    }
};

TEST_P(Champions, TheBotWinsAtEveryDifficultyAndMeetsEveryMove) {
    std::set<std::string> seen;
    const auto noteMoves = [&](World& world) {
        // Goes through each object with the tag, as the Dirks are two. A clip is noted on any
        // frame it shows, so short moves count as well.
        for (const ObjectRef boss : world.findAllByTag(GetParam().tag)) {
            seen.insert(join(boss.component<Animator>()->clipName()));
        }
    };
    std::uint64_t seed = 0;
    // Nine runs with seeds 1 to 9. One player appears twice so that other draws give rare moves
    // another chance.
    for (const int players : {1, 1, 2}) {
        for (const int difficulty : {0, 1, 2}) {
            EXPECT_TRUE(botWins({.players = players, .difficulty = difficulty, .seed = ++seed}, noteMoves)) << seed;
        }
    }
    // The moves are gathered over the nine runs together, so no single run has to show them all.
    EXPECT_THAT(seen, testing::IsSupersetOf(GetParam().moves));
}

TEST_P(Champions, EitherFighterCanFinishAlone) {
    for (const Name loser : {tag::Player, tag::Player2}) {
        bool wasOut = false;
        const auto takeOut = [&](World& world) {
            const auto state = StateManager::find(world);
            // Waits for the boss to be there and for five seconds to pass, so that the fighter
            // drops out during the fight.
            if (!world.findByTag(GetParam().tag) || world.clock().time() < 5) return;
            wasOut = wasOut || !world.findByTag(loser);
            // The lives are held at 0 on each frame until the fighter has been gone once. After
            // that the latch leaves the state alone.
            if (!wasOut) (loser == tag::Player ? state->p1currentLives : state->p2currentLives) = 0;
        };
        EXPECT_TRUE(botWins({.players = 2, .difficulty = 1}, takeOut));
        // Without this, a win before the fighter dropped out would pass as a win alone.
        EXPECT_TRUE(wasOut);
    }
}

TEST_P(Champions, AFighterWhoOnlyStandsIsBeatenByTheBoss) {
    bool isBeaten = false;
    const auto watch = [&](World& world) {
        // Zoem's drivers would get there first.
        for (const ObjectRef enemy : world.findAllByTag(tag::Enemy)) enemy.hide();
        const Fighter fighter = Fighter::of(world.findByTag(tag::Player));
        // Latched, because the fighter may be gone or have health again by the last frame.
        isBeaten = isBeaten || (fighter && fighter.health->CurrentHealth == 0);
    };
    // No bot plays here, so the result of the run is ignored and the watcher alone decides.
    playtest::runScene({.game = {.difficulty = 1}, .scene = GetParam().scene, .seconds = 240, .afterFrame = watch});
    EXPECT_TRUE(isBeaten);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, Champions,
    testing::Values(
        ChampionStage{"Kim", "10", tag::Kim, {"palm", "heron_kick", "arrow_kick", "fade_away", "appear", "meteor"}},
        ChampionStage{"Dirk", "19", tag::Dirk, {"hook", "nut", "anchor_drop", "stampede"}},
        ChampionStage{"Zoem", "22", tag::ZoemDorv, {"hail", "backhand", "bumper", "block", "roundabout", "tumble"}}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace game
