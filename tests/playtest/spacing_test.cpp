// How the crowd stands around the fighters: the measure itself, and what the streets show of it.

#include "playtest/spacing.h"

#include <gtest/gtest.h>

#include "game/enemies/street.h"

namespace {

using namespace playtest;
using engine::Vec2;

/// Ten frames of a street with idle enemies at these places around the fighter.
Spacing watchIdleCrowd(const std::vector<Vec2>& places) {
    // The enemies must stand in the street before the first step, as the watch looks after each of
    // the ten steps and a late arrival would blur the shares.
    testing_support::Street street;
    for (const Vec2 place : places) street.putIdle("punk", place);
    SpacingWatch watch;
    for (int frame = 0; frame < 10; ++frame) {
        street.step();
        watch.look(street.world());
    }
    return watch.spacing();
}

// The places lie close to both sides of each limit. An enemy at 0.9 across and 0.3 deep is on the
// fighter, but one at 1.1 across or 0.45 deep is not. Two that are 0.4 across and 0.2 deep apart
// share a spot, but 0.6 across or 0.3 deep keeps them separate.
TEST(Spacing, CountsAnEnemyOnTheFighterTwoOnOneSpotAndHowManyAreInReach) {
    struct Case {
        std::vector<Vec2> places;
        bool onFighter;
        bool stacked;
        int inReach;
    };
    // Fighters can walk to 39.8 to the right of this one: 41.4 is still within reach of them, 41.8 is not.
    const Case cases[] = {
        {{{0.9F, 0.3F}}, true, false, 1},
        {{{1.1F, 0}, {-1.5F, 0.45F}}, false, false, 2},
        {{{0.5F, 0.45F}}, false, false, 1},
        {{{3, 0}, {3.4F, 0.2F}}, false, true, 2},
        {{{3, 0}, {3.6F, 0}, {3, 0.3F}}, false, false, 3},
        {{{3, 0}, {-3, 0}, {5, 0.3F}, {41.4F, 0}}, false, false, 4},
        {{{3, 0}, {-3, 0}, {41.8F, 0}}, false, false, 2},
    };
    for (const Case& some : cases) {
        const Spacing spacing = watchIdleCrowd(some.places);
        SCOPED_TRACE(some.places.size());
        // Without any measured fight the shares below would say nothing.
        EXPECT_GT(spacing.fightSeconds, 0);
        // The crowd is idle, so all frames look alike and a share of time comes out as 0 or 1.
        EXPECT_EQ(spacing.onFighter(), some.onFighter ? 1 : 0);
        EXPECT_EQ(spacing.stacked(), some.stacked ? 1 : 0);
        EXPECT_NEAR(spacing.enemiesInFight(), some.inReach, 1e-6);
        EXPECT_EQ(spacing.threeOrMore(), some.inReach >= 3 ? 1 : 0);
    }
}

TEST(Spacing, CountsTheEnemiesWithinReachWhileThereIsOne) {
    // Two in the fight, a third waits within reach of the street's end, and a fourth far beyond it.
    const Spacing spacing = watchIdleCrowd({{1.3F, 0.45F}, {-1.3F, 0.45F}, {4, -0.5F}, {-40, 0}});
    // The enemy at -40 is left out, which makes three of the four.
    EXPECT_NEAR(spacing.enemiesInFight(), 3, 1e-4);
    EXPECT_NEAR(spacing.threeOrMore(), 1, 1e-4);
    // With only two enemies there is never a moment of three.
    EXPECT_NEAR(watchIdleCrowd({{1.3F, 0.45F}, {4, -0.5F}}).threeOrMore(), 0, 1e-4);
}

TEST(Spacing, FailsAFightThatIsTooCrowdedOnTheFighterOrTooThin) {
    // The first three are upper limits and the last two lower ones.
    const SpacingLimits limits{
        .onFighter = 0.1, .stacked = 0.05, .longestAway = 8, .fewestInFight = 2.4, .leastThreeOrMore = 0.4};
    // Inside every limit: 5 of 100 seconds on the fighter is 0.05, and 250 enemy-seconds in 90
    // crowd seconds is about 2.8.
    const Spacing fair{.fightSeconds = 100,
                       .onFighterSeconds = 5,
                       .stackedSeconds = 2,
                       .longestAway = 4,
                       .crowdSeconds = 90,
                       .crowdEnemySeconds = 250,
                       .crowdOfThreeSeconds = 50};
    EXPECT_TRUE(spacingFaults(fair, limits).empty());
    struct Case {
        const char* what;
        Spacing spacing;
    };
    // Each copy breaks one limit and no other, so exactly one fault may come back. Here 20 of 100
    // seconds is 0.2, above 0.1.
    Spacing onHim = fair;
    onHim.onFighterSeconds = 20;
    Spacing heaped = fair;
    heaped.stackedSeconds = 9;
    Spacing waiting = fair;
    waiting.longestAway = 12;
    Spacing thin = fair;
    // 150 enemy-seconds in 90 is about 1.7, below 2.4.
    thin.crowdEnemySeconds = 150;
    Spacing fewThrees = fair;
    fewThrees.crowdOfThreeSeconds = 20;
    for (const Case& some : {Case{"on a fighter", onHim}, Case{"shared a spot", heaped}, Case{"out of reach", waiting},
                             Case{"enemies on average", thin}, Case{"three or more", fewThrees}}) {
        const std::vector<std::string> faults = spacingFaults(some.spacing, limits);
        ASSERT_EQ(faults.size(), 1U) << some.what;
        EXPECT_NE(faults.front().find(some.what), std::string::npos) << faults.front();
    }
}

/// A street of each chapter that the crowd fills.
const std::vector<int> crowdedStreets{2, 21, 33, 37};

TEST(Spacing, AFighterWhoStandsStillIsSurroundedByACrowd) {
    const Spacing spacing = [] {
        Spacing all;
        // Adds up the seconds of all streets before judging, so a single street may miss a limit
        // if the others make up for it.
        for (const int scene : crowdedStreets) all.add(playForSpacing({.still = true, .seconds = 40}, scene, 3));
        return all;
    }();
    EXPECT_TRUE(spacingFaults(spacing, spacingLimits(true, 1)).empty())
        << testing::PrintToString(spacingFaults(spacing, spacingLimits(true, 1)));
    // With four streets the fighter must lose more than 400 in total, which rules out a crowd that
    // stays near but never attacks.
    EXPECT_GT(spacing.damageTaken, 100 * std::ssize(crowdedStreets)) << "nobody came for him";
}

TEST(Spacing, TheBotMeetsFullCrowdsWithinReach) {
    for (const int players : {1, 2}) {
        // Starts anew for each number of players, because the limits depend on it.
        Spacing all;
        for (const int scene : crowdedStreets) {
            for (const std::uint64_t seed : {1, 2}) {
                // Two seeds on four streets make eight runs for each number of players, which
                // evens out the luck of one run.
                all.add(playForSpacing({.game = {.players = players}, .seconds = 600}, scene, seed));
            }
        }
        SCOPED_TRACE(players);
        // The sum over all eight runs has to pass 400 seconds of fighting, or the averages would
        // rest on too little.
        EXPECT_GT(all.fightSeconds, 100 * std::ssize(crowdedStreets)) << "the bot met nobody";
        const std::vector<std::string> faults = spacingFaults(all, spacingLimits(false, players));
        EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    }
}

}  // namespace
