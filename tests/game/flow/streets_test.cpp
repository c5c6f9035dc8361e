// The shipped streets, played through the input devices.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/camera/view.h"
#include "engine/input/input.h"
#include "engine/input/layout.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/fighters/fighter.h"
#include "game/flow/stage/hazards/traffic.h"
#include "game/flow/stage/sections/stage_manager.h"
#include "game/flow/state/game_over_screen.h"
#include "game/flow/state/save_manager.h"
#include "game/tags.h"
#include "playtest/bot/survey.h"
#include "playtest/run.h"

namespace {

using namespace engine;
namespace tag = game::tag;

/// A game on one street, with a hand on the keys.
struct Visit {
    explicit Visit(int scene, int players = 1) : run({.players = players, .difficulty = 1}) {
        // The scene is named by its number, and the short wait lets its objects set themselves up
        // before a test looks for them.
        run.startAt(std::to_string(scene));
        wait(0.2F);
    }

    World& world() { return run.world(); }
    // The result is dereferenced unchecked, so the fighter asked for must still be in the scene.
    // health() always asks for the first one.
    Object& fighter(int player = 0) { return *world().findByTag(player == 0 ? tag::Player : tag::Player2); }
    int health() { return fighter().component<game::FighterHealth>()->CurrentHealth; }
    // A key stays down until it is sent again with down set to false, so a walk goes on through
    // later waits.
    void press(int player, Action action, bool down = true) {
        world().input().devices().setKey(layout::keyFor(player, action, 1), down);
    }
    /// Answers whether it came true in time.
    bool until(float seconds, const std::function<bool()>& condition) {
        // A frame runs before each look, so a condition that already holds still costs one frame,
        // and zero seconds answer false.
        for (float time = 0; time < seconds; time += playtest::GameRun::frameTime) {
            run.step();
            if (condition()) return true;
        }
        return false;
    }
    void wait(float seconds) {
        until(seconds, [] { return false; });
    }
    /// Takes away the fights, and leaves the hazards that belong to the whole street.
    void clearStreet() {
        world().findByName("Section 1")->hide();
        // The wider bounds let a fighter reach places far along the street, such as x 36, without
        // winning any section.
        world().findByName("Bounds")->component<Collider>()->size.x = 144;
    }
    void put(int player, Vec2 place) { fighter(player).component<Body>()->teleport(place); }

    playtest::GameRun run;
};

/// Notes whatever would look like a fault: a fighter off the picture, or a foe that appears or vanishes on it.
struct Onlooker {
    void look(const World& world) {
        // A new scene brings other foes, so the memory is dropped. The next look then has nothing
        // to compare with and calls none of them new.
        if (world.sceneIsFresh()) return void(known.reset());
        const Rect view = world.view().steadyRect();
        // The margin of 0.8 on either side covers a foe whose centre is outside while part of it
        // may still show.
        const auto inView = [&](Vec2 at) { return at.x > view.min.x - 0.8F && at.x < view.max.x + 0.8F; };
        for (const Name who : {tag::Player, tag::Player2}) {
            const ObjectRef fighter = world.findByTag(who);
            if (fighter && !view.contains(fighter->position())) faults.insert("a fighter left the picture");
        }
        std::map<std::uint64_t, playtest::Survey::Target> now;
        for (const auto& foe : playtest::Survey(world).foes) {
            // Foes are told apart by age(), which must therefore stay the same for one object from
            // frame to frame.
            now[foe.object->age()] = foe;
            if (foe.health <= 0) beaten.insert(foe.object->age());
            // erase also strikes the foe off the old list, so after this loop known holds just
            // those that were there last frame and are gone now.
            const bool isNew = known && known->erase(foe.object->age()) == 0;
            if (isNew && inView(foe.at)) faults.insert(join(foe.object->name(), " appeared"));
        }
        for (const auto& [age, gone] : known.value_or(decltype(now){})) {
            // A foe last seen without health was beaten and may vanish in view. Its mark is used
            // up here.
            if (beaten.erase(age) == 0 && inView(gone.at)) faults.insert(join("a foe vanished at ", gone.at.x));
        }
        known = now;
    }

    std::optional<std::map<std::uint64_t, playtest::Survey::Target>> known;
    std::set<std::uint64_t> beaten;
    std::set<std::string> faults;
};

class Street : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Campaign, Street,
                         testing::Values(2, 3, 5, 8, 9, 15, 16, 17, 18, 21, 24, 25, 29, 33, 34, 35, 36, 37),
                         testing::PrintToStringParamName());

TEST_P(Street, CanBeWonWithNobodyPoppingInOrOutOfThePicture) {
    for (const int players : {1, 2}) {
        Onlooker onlooker;
        // The bot plays the street while the onlooker compares each frame with the one before, so
        // one foe that pops in for a single frame is enough to fail.
        EXPECT_TRUE(playtest::runScene({.game = {.players = players, .difficulty = 1},
                                        .scene = std::to_string(GetParam()),
                                        .bot = true,
                                        .afterFrame = [&](World& world) { onlooker.look(world); }})
                        .ok());
        EXPECT_EQ(onlooker.faults, std::set<std::string>{}) << players << " players";
    }
}

TEST_P(Street, IsLostByStandingStillOrByOnlyWalkingOn) {
    for (const bool walks : {false, true}) {
        Visit visit(GetParam());
        // With walks false this sends a key that is up, which leaves the fighter standing.
        visit.press(0, Action::Horizontal, walks);
        EXPECT_TRUE(visit.until(600, [&] { return game::GameOverScreen::find(visit.world())->isOpen(); }))
            << (walks ? "walking" : "standing");
        // Walking on must not have won the street and moved to the next one before the game was
        // lost.
        EXPECT_EQ(visit.world().sceneIndex(), GetParam());
    }
}

constexpr int pier = 16;
constexpr float firstGap = 11.5F;

TEST(Pier, GapStopsEitherFighterUntilTheyJump) {
    // The third case takes the first fighter away, since the gap must stop his partner even when
    // he is out.
    for (const auto& [player, partnerIsOut] : {std::pair{0, false}, {1, false}, {1, true}}) {
        Visit visit(pier, 2);
        visit.clearStreet();
        if (partnerIsOut) visit.fighter(0).remove();
        visit.press(player, Action::Horizontal);
        visit.wait(3);
        // The walker must still be short of x 10.7. After the jump, with the walking key held
        // throughout, he must be past 13.5.
        EXPECT_LT(visit.fighter(player).position().x, firstGap - 0.8F);
        visit.press(player, Action::Jump);
        visit.wait(2);
        EXPECT_GT(visit.fighter(player).position().x, firstGap + 2) << "fighter " << player + 1;
    }
}

TEST(Pier, NoJumpLeavesAFighterOverTheGapOrUnseen) {
    int falls = 0;
    for (const int player : {0, 1}) {
        Visit visit(pier, 2);
        visit.clearStreet();
        // Take-off points run from 1.1 to 3.9 units before the gap in steps of 0.2, that is from x
        // 10.4 back to 7.6, so some jumps clear it and others end in it.
        for (int tenths = 11; tenths < 40; tenths += 2) {
            visit.put(player, {firstGap - 0.1F * static_cast<float>(tenths), -2});
            visit.press(player, Action::Horizontal);
            visit.press(player, Action::Jump);
            visit.wait(0.55F);
            visit.press(player, Action::Horizontal, false);
            visit.press(player, Action::Jump, false);
            falls += visit.until(1, [&] { return bool(visit.world().findByName("Splash(Clone)")); }) ? 1 : 0;
            // Gives a fighter who fell time to be put back before his place and his sprite are
            // checked.
            visit.wait(2.5F);
            const Object& fighter = visit.fighter(player);
            EXPECT_GT(std::abs(fighter.position().x - firstGap), 1) << "from " << tenths << " tenths before it";
            EXPECT_GT(fighter.position().y, -4.6F);
            EXPECT_TRUE(fighter.component<Sprite>()->isEnabled());
        }
    }
    // Without a single fall, the checks on how a fighter returns would have had nothing to check.
    EXPECT_GT(falls, 0);
}

TEST(Pier, CrewBoardsAGapOverBeforeCrossingIt) {
    Visit visit(pier);
    // No key is pressed while the boards are awaited. Afterwards walking alone takes him across,
    // where a walker is otherwise stopped.
    ASSERT_TRUE(visit.until(20, [&] { return bool(visit.world().findByName("Boards")); }));
    visit.press(0, Action::Horizontal);
    EXPECT_TRUE(visit.until(10, [&] { return visit.fighter().position().x > firstGap + 1; }));
}

TEST(Pier, SharkBitesAtTheBackButNotAtTheFront) {
    for (const float y : {-1.8F, -4.F}) {
        Visit visit(pier);
        visit.clearStreet();
        visit.put(0, {35, y});
        // The second argument is the expected answer: bitten at y -1.8, left alone at -4.
        EXPECT_EQ(visit.until(3, [&] { return visit.health() < game::fullHealth; }), y > -3);
    }
}

TEST(Traffic, EveryTaxiComesFromOutOfSightAfterAWarning) {
    Visit visit(21);
    World& world = visit.world();
    visit.clearStreet();
    // The junction calls a taxi of its own for a fighter who dawdles, and that one must not mix
    // with the lanes counted here.
    world.findByName("Box Junction")->hide();
    // The third entry is shown by hand, as the fights that lead up to it have been taken away.
    world.findByName("StageManager")->component<game::stageManager>()->stage.at(2).show();
    visit.wait(0.1F);
    EXPECT_FALSE(world.findByTag(tag::HudDanger));

    std::set<float> lanes;
    // Lies far enough back that a taxi with no warning at all fails the check on the time since
    // the last one.
    double warnedAt = -10;
    std::uint64_t newest = 0;
    visit.until(100, [&] {
        if (world.findByTag(tag::HudDanger)) warnedAt = world.clock().time();
        world.each<game::moveTaxi>([&](const game::moveTaxi& taxi) {
            // Looks at a taxi once, in the frame it is first seen. This relies on later objects
            // having a higher age() than earlier ones.
            if (taxi.object().age() <= newest) return;
            newest = taxi.object().age();
            const Vec2 at = taxi.object().position();
            lanes.insert(at.y);
            EXPECT_LT(world.clock().time() - warnedAt, 0.1);
            EXPECT_TRUE(at.x < world.view().rect().min.x - 3 || at.x > world.view().rect().max.x + 3);
        });
        // Never true, so the lanes are watched for the full 100 seconds.
        return false;
    });
    EXPECT_EQ(lanes.size(), 2U);
    EXPECT_LT(visit.health(), game::fullHealth);
}

TEST(Traffic, DawdlingInTheBoxJunctionCallsATaxi) {
    Visit visit(21);
    visit.clearStreet();
    visit.put(0, {36, -4});
    // Shorter than the eight idle seconds that the idle-taxi test allows a lone fighter, so no
    // harm may have come yet.
    EXPECT_FALSE(visit.until(7.5F, [&] { return visit.health() < game::fullHealth; }));
    EXPECT_TRUE(visit.until(90, [&] { return visit.health() < game::fullHealth; }));
}

}  // namespace
