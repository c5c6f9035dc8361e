/*
 * Plays scenes and measures frame by frame how the enemies stand around the fighters, then holds
 * the result against limits. For each scene and seed a fresh game is stepped while a watch adds up
 * seconds; these sums are joined per scene and then over all scenes. Shares are formed from the
 * summed seconds, so a long fight weighs more than a short one.
 */
#include "playtest/spacing.h"

#include <limits>

#include "game/tags.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/survey.h"
#include "playtest/tally.h"

namespace playtest {
namespace {

using engine::join;
using engine::Vec2;

// Distances to either side, with x along the street and y in depth: the box around a fighter is 2
// long and 0.8 deep.
constexpr Vec2 onFighterReach{1.0F, 0.4F};
constexpr Vec2 stackedReach{0.5F, 0.25F};
constexpr float awayReach = 1.8F;
/// Enemies farther than this along the street from every fighter play no part in the fight.
constexpr float nearEnough = 9;

// A distance of exactly the reach is already outside.
bool within(Vec2 a, Vec2 b, Vec2 reach) { return std::abs(a.x - b.x) < reach.x && std::abs(a.y - b.y) < reach.y; }

// False when either list is empty, so a frame without living enemies or without fighters counts as
// no fight.
bool anyPair(const std::vector<Vec2>& some, const std::vector<Vec2>& others, auto&& test) {
    return std::ranges::any_of(
        some, [&](Vec2 one) { return std::ranges::any_of(others, [&](Vec2 other) { return test(one, other); }); });
}

bool anyTwoStacked(const std::vector<Vec2>& foes) {
    for (std::size_t first = 0; first < foes.size(); ++first) {
        // Starting after the first compares each pair once and no enemy with itself.
        for (std::size_t second = first + 1; second < foes.size(); ++second) {
            if (within(foes[first], foes[second], stackedReach)) return true;
        }
    }
    return false;
}

Report describe(const Spacing& spacing) {
    Report row;
    row.add("fight_seconds", spacing.fightSeconds);
    row.add("on_fighter", spacing.onFighter());
    row.add("stacked", spacing.stacked());
    row.add("longest_away_seconds", spacing.longestAway);
    row.add("enemies_in_fight", spacing.enemiesInFight());
    row.add("three_or_more", spacing.threeOrMore());
    row.add("damage_taken", spacing.damageTaken);
    return row;
}

}  // namespace

// Any number of players other than two gets the limits for one.
SpacingLimits spacingLimits(bool still, int players) {
    // A quarter to a half beyond what the nineteen streets show, on either side. Two fighters stand among each other's
    // attackers, and a crowd that nobody thins fills every ring.
    const bool pair = players == 2;
    if (still) {
        return {.onFighter = pair ? 0.5 : 0.16,
                .stacked = pair ? 0.37 : 0.5,
                .longestAway = 13,
                .fewestInFight = 3.4,
                .leastThreeOrMore = 0.7};
    }
    return {.onFighter = pair ? 0.19 : 0.16,
            .stacked = pair ? 0.06 : 0.09,
            .longestAway = 13,
            .fewestInFight = 2.25,
            .leastThreeOrMore = 0.42};
}

// Times and damage add up, but the longest wait is the greater of the two: waits of 3 s and 5 s in
// separate plays are not one of 8 s.
void Spacing::add(const Spacing& other) {
    fightSeconds += other.fightSeconds;
    onFighterSeconds += other.onFighterSeconds;
    stackedSeconds += other.stackedSeconds;
    longestAway = std::max(longestAway, other.longestAway);
    crowdSeconds += other.crowdSeconds;
    crowdEnemySeconds += other.crowdEnemySeconds;
    crowdOfThreeSeconds += other.crowdOfThreeSeconds;
    damageTaken += other.damageTaken;
}

// To be called once after each step, since every call books a whole frame's time.
void SpacingWatch::look(const engine::World& world) {
    const double frameTime = world.clock().frameTime();
    // While the clock stands still nothing is booked, and the waits begun so far are kept.
    if (frameTime <= 0) return;
    const Survey survey(world);
    std::vector<Vec2> fighters;
    for (const engine::Name tag : {game::tag::Player, game::tag::Player2}) {
        if (const engine::ObjectRef fighter = world.findByTag(tag)) fighters.push_back(fighter->position());
    }
    std::vector<Vec2> foes;
    // Built anew each frame from the enemies that are away now. One that came back into reach,
    // died or vanished is not carried over, so its next wait starts from zero.
    std::map<const engine::Object*, double> awaySince;
    int inReach = 0;
    for (const Survey::Target& foe : survey.foes) {
        if (foe.health <= 0 || !foe.object) continue;
        const Vec2 feet = foe.object->position();
        foes.push_back(feet);
        if (survey.beyondReach(feet) <= awayReach) {
            ++inReach;
            continue;
        }
        // An enemy not away in the last frame is missing from the old map and starts at 0. With
        // frames of 0.02 s, its third frame away makes the spell 0.06 s.
        const double spell = awaySince[foe.object.get()] = awaySince_[foe.object.get()] + frameTime;
        spacing_.longestAway = std::max(spacing_.longestAway, spell);
    }
    awaySince_ = std::move(awaySince);
    if (inReach > 0) {
        spacing_.crowdSeconds += frameTime;
        // Two enemies for 3 s and then four for 1 s give 10 enemy seconds over 4 s, an average of
        // 2.5.
        spacing_.crowdEnemySeconds += inReach * frameTime;
        if (inReach >= 3) spacing_.crowdOfThreeSeconds += frameTime;
    }

    // Only the distance along the street counts here. The waits and the crowd are booked above,
    // whether or not anyone is this near; the shares of the fight below need it.
    if (!anyPair(foes, fighters, [](Vec2 foe, Vec2 fighter) { return std::abs(foe.x - fighter.x) < nearEnough; })) {
        return;
    }
    spacing_.fightSeconds += frameTime;
    if (anyPair(foes, fighters, [](Vec2 foe, Vec2 fighter) { return within(foe, fighter, onFighterReach); })) {
        spacing_.onFighterSeconds += frameTime;
    }
    if (anyTwoStacked(foes)) spacing_.stackedSeconds += frameTime;
}

// The seed drives both the game and the bot. A play that would give a misleading measure throws
// instead of returning one: a stall, a departure other than by the exit, or any warning from the
// game.
Spacing playForSpacing(const SpacingOptions& options, int scene, std::uint64_t seed) {
    GameOptions game = options.game;
    game.seed = seed;
    GameRun run(game);
    engine::World& world = run.world();
    run.startAt(std::to_string(scene));
    Bot bot(world, game.players, seed);
    Tally tally(world);
    SpacingWatch watch;
    const long frames = std::lround(options.seconds / GameRun::frameTime);
    // Fighters who stand still make no headway by design, so a stall ends the play only with the
    // bot.
    const auto playsOn = [&] { return world.sceneIndex() == scene && (options.still || !tally.hasStalled()); };
    for (long frame = 0; frame < frames && playsOn(); ++frame) {
        if (!options.still) bot.act();
        run.step();
        // Tally and watch look after the step, so both see the frame that the bot's action led to.
        tally.look(world);
        watch.look(world);
    }
    Spacing spacing = watch.spacing();
    // The watch does not count damage; the tally does.
    spacing.damageTaken = tally.damageTaken;
    if (!options.still && tally.hasStalled()) throw std::runtime_error(join("the bot stalled in scene ", scene));
    if (!options.still && world.sceneIndex() != scene && tally.lastDeparture() != Departure::Exit) {
        throw std::runtime_error(join("scene ", scene, " was left by ", askedBy(world), ", not by its own exit"));
    }
    if (!run.warnings().empty()) throw std::runtime_error(join("scene ", scene, " gave warnings"));
    return spacing;
}

// A value equal to its limit passes. The comparison is between shares, and only the text turns
// them into percent: 0.19 is told as 19%.
std::vector<std::string> spacingFaults(const Spacing& spacing, const SpacingLimits& limits) {
    std::vector<std::string> faults;
    const auto percent = [](double share) { return share * 100; };
    if (spacing.longestAway > limits.longestAway) {
        faults.push_back(join("an enemy stood out of reach for ", spacing.longestAway, " s"));
    }
    if (spacing.onFighter() > limits.onFighter) {
        faults.push_back(join("enemies stood on a fighter for ", percent(spacing.onFighter()), "% of the fight"));
    }
    if (spacing.stacked() > limits.stacked) {
        faults.push_back(join("two enemies shared a spot for ", percent(spacing.stacked()), "% of the fight"));
    }
    if (spacing.enemiesInFight() < limits.fewestInFight) {
        faults.push_back(join("the fight held only ", spacing.enemiesInFight(), " enemies on average"));
    }
    if (spacing.threeOrMore() < limits.leastThreeOrMore) {
        faults.push_back(
            join("three or more enemies were in the fight for only ", percent(spacing.threeOrMore()), "% of it"));
    }
    return faults;
}

Report measureSpacing(const SpacingOptions& options) {
    Report report;
    const SpacingLimits limits = spacingLimits(options.still, options.game.players);
    std::vector<Report> rows;
    Spacing all;
    const std::vector<std::uint64_t> seeds = options.seeds.empty() ? std::vector{options.game.seed} : options.seeds;
    for (const int scene : options.scenes) {
        Spacing spacing;
        for (const std::uint64_t seed : seeds) spacing.add(playForSpacing(options, scene, seed));
        // The reference holds until the next scene adds a row, which may move them all.
        Report& row = rows.emplace_back();
        row.add("scene", scene);
        row.add("spacing", describe(spacing));
        // Without any fight the shares are 0 and would slip under the upper limits, so this needs
        // a failure of its own.
        if (options.checkLimits && spacing.fightSeconds <= 0) {
            report.fail(join("in scene ", scene, " no living enemy came near a fighter: there was nothing to measure"));
        }
        // The longest wait is a scene's own, and is told with its scene; the shares are the whole run's.
        if (options.checkLimits && spacing.longestAway > limits.longestAway) {
            report.fail(join("in scene ", scene, " an enemy stood out of reach for ", spacing.longestAway, " s"));
        }
        all.add(spacing);
    }
    if (options.checkLimits) {
        SpacingLimits shares = limits;
        // No wait exceeds infinity, so one that was already told with its scene is not told again
        // for the whole run.
        shares.longestAway = std::numeric_limits<double>::infinity();
        for (const std::string& fault : spacingFaults(all, shares)) report.fail(fault);
    }
    report.add("all", describe(all));
    report.add("per_scene", rows);
    return report;
}

}  // namespace playtest
