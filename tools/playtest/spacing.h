#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/game_run.h"
#include "playtest/report.h"

namespace playtest {

/// How a crowd stands around the fighters, added up over the time in which a living enemy is near one: whether
/// attackers keep to arm's length, whether two enemies share one spot, and whether one waits where no blow can reach;
/// and how full the fight is. Places are the objects' feet.
struct Spacing {
    double fightSeconds = 0;
    /// An enemy's feet within 1 of a fighter's along the street and 0.4 in depth.
    double onFighterSeconds = 0;
    /// Two enemies' feet within 0.5 along the street and 0.25 in depth.
    double stackedSeconds = 0;
    /// The longest that one living enemy stood more than 1.8 beyond the ends that fighters can walk to.
    double longestAway = 0;
    /// The time in which at least one living enemy stands within the fighters' reach, that is no more than 1.8 beyond
    /// the ends that they can walk to; the sum over that time of how many do; and the part of it with three or more.
    double crowdSeconds = 0;
    double crowdEnemySeconds = 0;
    double crowdOfThreeSeconds = 0;
    int damageTaken = 0;

    void add(const Spacing& other);
    double onFighter() const { return share(onFighterSeconds, fightSeconds); }
    double stacked() const { return share(stackedSeconds, fightSeconds); }
    /// How many enemies are in the fight, on average, while there is one.
    double enemiesInFight() const { return share(crowdEnemySeconds, crowdSeconds); }
    double threeOrMore() const { return share(crowdOfThreeSeconds, crowdSeconds); }

private:
    static double share(double seconds, double of) { return of > 0 ? seconds / of : 0; }
};

/// Measures the crowd after every frame.
class SpacingWatch {
public:
    void look(const engine::World& world);
    const Spacing& spacing() const { return spacing_; }

private:
    Spacing spacing_;
    std::map<const engine::Object*, double> awaySince_;
};

/// The most that a fight may show of each (shares of the fight, and seconds), and the least crowd it may have.
struct SpacingLimits {
    double onFighter = 0;
    double stacked = 0;
    double longestAway = 8;
    double fewestInFight = 0;
    double leastThreeOrMore = 0;
};

/// What a measure shows against the limits, one line a fault; none when it keeps within them all.
std::vector<std::string> spacingFaults(const Spacing& spacing, const SpacingLimits& limits);

/// With the bot or with fighters who stand still, alone or in a pair.
SpacingLimits spacingLimits(bool still, int players);

struct SpacingOptions {
    GameOptions game;
    std::vector<int> scenes;
    /// Each scene is played once with each; with none, once with the game's own seed.
    std::vector<std::uint64_t> seeds;
    /// Nobody touches anything, and the crowd does as it likes.
    bool still = false;
    /// How long each scene is played at most; the bot stops when it leaves the scene.
    double seconds = 0;
    /// Fail when a share or a spell is over its limit.
    bool checkLimits = true;
};

/// One scene played once, with the bot or standing still.
Spacing playForSpacing(const SpacingOptions& options, int scene, std::uint64_t seed);

/// Every scene with every seed, in a report that fails over the limits.
Report measureSpacing(const SpacingOptions& options);

}  // namespace playtest
