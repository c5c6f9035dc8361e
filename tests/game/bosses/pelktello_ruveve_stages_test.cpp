// The shipped back streets and crusher, played from start to end.
#include <gmock/gmock.h>

#include <set>

#include "engine/animation/animator.h"
#include "game/bosses/zoem_pelktello/pelktello_brain.h"
#include "game/fighters/fighter.h"
#include "game/flow/state/state_manager.h"
#include "game/tags.h"
#include "playtest/run.h"

namespace game {
namespace {

using namespace engine;
using playtest::runScene;

/// Lets the bot win at every difficulty, alone and as a pair. Gives "object:clip" for every clip that played.
std::set<std::string> winEveryWay(const std::string& scene, const std::function<void(World&)>& look = {}) {
    std::set<std::string> seen;
    const auto note = [&](World& world) {
        // Bosses and ordinary enemies carry different tags, so both are searched on every frame.
        for (const Name tag : {tag::Pelktello, tag::Enemy}) {
            for (const ObjectRef foe : world.findAllByTag(tag)) {
                seen.insert(join(foe->name(), ":", foe.component<Animator>()->clipName()));
            }
        }
        // The extra look is optional; an empty function counts as false and is skipped.
        if (look) look(world);
    };
    // The seeds run from 1 to 6, and a failure prints the one to replay.
    std::uint64_t seed = 0;
    for (const int players : {1, 2}) {
        for (const int difficulty : {0, 1, 2}) {
            const playtest::GameOptions game{.players = players, .difficulty = difficulty, .seed = ++seed};
            EXPECT_TRUE(runScene({.game = game, .scene = scene, .bot = true, .afterFrame = note}).ok()) << seed;
        }
    }
    return seen;
}

TEST(BackStreets, TheBotWinsAndMeetsEverySignatureMove) {
    EXPECT_THAT(winEveryWay("11"), testing::IsSupersetOf({"Ruveve:signature", "Ruveve 2:signature",
                                                          "Ruveve 3:signature", "Ruveve 3:charge", "Ruveve 4:signature",
                                                          "Ruveve 5:signature", "Ruveve 5:block"}));
}

TEST(Crusher, TheBotWinsAndMeetsEveryMoveWithinReach) {
    std::set<int> escapePoints;
    const auto follow = [&](World& world) {
        const auto brain = world.findByTag(tag::Pelktello).component<PelktelloAIStateManager>();
        if (!brain || !brain->FlyMode) return;
        // Points are noted once his waves are over, because before that he hovers and does not
        // move between them.
        if (brain->isVosktoidDead) escapePoints.insert(brain->pointNo);
        const Vec2 at = brain->object().position();
        // A failed ASSERT leaves just this lambda, so the run goes on and later frames are still
        // checked.
        ASSERT_TRUE(at.x > -1 && at.x < 27 && at.y > -4.9F && at.y < -1) << at.x << ", " << at.y;
    };
    // The bot stays too close to draw his shots on foot in every run; his own tests cover those.
    EXPECT_THAT(winEveryWay("30", follow), testing::IsSupersetOf({"Pelktello:spanner", "Pelktello:rocket_slam",
                                                                  "Pelktello:shoot_flying", "Pelktello:crash"}));
    // The points are gathered over all six runs, so no single run has to visit all three.
    EXPECT_THAT(escapePoints, testing::IsSupersetOf({0, 1, 2}));
}

TEST(Crusher, AFighterWhoOnlyStandsIsBeaten) {
    bool isBeaten = false;
    const auto watch = [&](World& world) {
        const Fighter fighter = Fighter::of(world.findByTag(tag::Player));
        // The result is kept once it is true, since the fighter may be gone or restored in the
        // rest of the 120 seconds. The first test guards against frames without a fighter.
        isBeaten = isBeaten || (fighter && fighter.health->CurrentHealth == 0);
    };
    // No bot is set, so the fighter gets no input.
    runScene({.game = {.difficulty = 0}, .scene = "30", .seconds = 120, .afterFrame = watch});
    EXPECT_TRUE(isBeaten);
}

TEST(BackStreetsAndCrusher, EitherFighterCanFinishAlone) {
    // The cue is an object whose appearance shows that the fight is well under way: the second
    // Ruveve in one scene and the shadow of the flying boss in the other.
    for (const auto& [scene, cue] : {std::pair{"11", "Ruveve 2"}, {"30", "FlyShadow"}}) {
        for (const Name loser : {tag::Player, tag::Player2}) {
            bool wasOut = false;
            const auto takeOut = [&, shown = Name(cue)](World& world) {
                if (wasOut || !world.findByName(shown)) return;
                // The lives are set to zero on every frame from the cue until the fighter's tag is
                // gone, and only then does wasOut end the work.
                const auto state = StateManager::find(world);
                (loser == tag::Player ? state->p1currentLives : state->p2currentLives) = 0;
                wasOut = !world.findByTag(loser);
            };
            const auto report = runScene({.game = {.players = 2}, .scene = scene, .bot = true, .afterFrame = takeOut});
            // Both parts are needed, because a win in which nobody was taken out would prove
            // nothing.
            EXPECT_TRUE(report.ok() && wasOut) << scene << " without " << loser.string();
        }
    }
}

}  // namespace
}  // namespace game
