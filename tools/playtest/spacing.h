#pragma once

#include <map>
#include <vector>

#include "playtest/game_run.h"
#include "playtest/report.h"

namespace playtest {

/// How a crowd stands around the fighters, added up over the time in which a living enemy is near one: whether
/// attackers keep to arm's length, whether two enemies share one spot, and whether one waits where no blow can reach.
/// Places are the objects' feet.
struct Spacing {
    double fightSeconds = 0;
    /// An enemy's feet within 1 of a fighter's along the street and 0.4 in depth.
    double onFighterSeconds = 0;
    /// Two enemies' feet within 0.5 along the street and 0.25 in depth.
    double stackedSeconds = 0;
    /// The longest that one living enemy stood more than 1.8 beyond the ends that fighters can walk to.
    double longestAway = 0;
    int damageTaken = 0;

    void add(const Spacing& other);
    double onFighter() const { return share(onFighterSeconds); }
    double stacked() const { return share(stackedSeconds); }

private:
    double share(double seconds) const { return fightSeconds > 0 ? seconds / fightSeconds : 0; }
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

/// The most that a fight may show of each: shares of the fight, and seconds.
struct SpacingLimits {
    double onFighter = 0;
    double stacked = 0;
    double longestAway = 8;
};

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
