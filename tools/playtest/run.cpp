/*
 * Plays one scene with replayed input, the bot, both or neither, and reports how it went. Each
 * frame sets the devices before the step and lets the tally, watches and shots look after it. The
 * loop ends when the scene is left, the bot stalls or the time is up; what was gathered then
 * becomes failures and figures.
 */
#include "playtest/run.h"

#include <fstream>
#include <sstream>

#include "engine/data/inspect.h"
#include "engine/input/input.h"
#include "playtest/bot/bot.h"
#include "playtest/replay.h"
#include "playtest/shots.h"
#include "playtest/tally.h"
#include "playtest/watch.h"

namespace playtest {
namespace {

using engine::join;

Replay loadReplay(const std::string& file, Report& report) {
    std::ostringstream script;
    // Inserting a stream buffer fails when not one character comes through, so an empty file is
    // refused like a missing one.
    if (!file.empty() && !(script << std::ifstream(file).rdbuf())) report.fail("cannot read " + file);
    Replay replay(script.str());
    for (const std::string& line : replay.badLines()) report.fail("not understood: " + line);
    return replay;
}

}  // namespace

Report runScene(const RunOptions& options) {
    Report report;
    GameRun run(options.game);
    engine::World& world = run.world();
    run.startAt(options.scene);
    const int scene = world.sceneIndex();

    Replay replay = loadReplay(options.inputFile, report);
    Bot bot(world, options.game.players, options.game.seed);
    Tally tally(world);
    std::vector<Watch> watches(options.watches.begin(), options.watches.end());
    Shots shots(options.shots);

    // Gathered along the way: once a scene is left, its end state says nothing of how it was played.
    constexpr long framesPerSample = 600;
    std::uint64_t hash = 0;
    bool left = false;
    bool strayed = false;
    // Rounded, since dividing by a float 1/60 need not give a whole number: 10 seconds become 600
    // frames.
    const long frames = std::lround(options.seconds.value_or(options.bot ? 1800 : 10) / GameRun::frameTime);
    for (long frame = 1; frame <= frames && !left && !strayed && !(options.bot && tally.hasStalled()); ++frame) {
        const float seconds = static_cast<float>(frame) * GameRun::frameTime;
        // Asked before the step, which may already load the next scene.
        const bool wasInScene = world.sceneIndex() == scene;
        replay.feed(world.input().devices(), seconds);
        if (options.bot) bot.act();
        run.step();
        tally.look(world);
        for (Watch& watch : watches) watch.look(world, seconds);
        shots.takeDue(world, seconds);
        if (options.afterFrame) options.afterFrame(world);
        // Each sample is hashed on top of the last, so two runs that differ on the way but end
        // alike are still told apart.
        if (frame % framesPerSample == 0) hash = engine::stateHash(world, hash);
        if (!world.sceneIsFresh()) continue;
        // The bot may come back after a game over and play on through the scenes before this one.
        strayed = options.bot && tally.lastDeparture() == Departure::Stray;
        // For the bot a retry does not count as leaving, and neither does finishing an earlier
        // scene that a retry sent it back to.
        left = wasInScene && !(options.bot && tally.lastDeparture() == Departure::Retry);
    }

    if (strayed) {
        report.fail(join("scene ", tally.lastSceneLeft(), " was left for scene ", world.sceneIndex(), " by ",
                         askedBy(world), ", not by its own exit"));
    } else if (options.bot && !left) {
        report.fail(join(tally.hasStalled() ? "stalled" : "out of time", " in scene ", world.sceneIndex(),
                         ", waiting for ", bot.waitingFor()));
    }
    for (const std::string& shot : shots.missed()) report.fail("the shot " + shot + " was not taken");
    if (!run.warnings().empty()) report.fail("the game gave warnings");
    report.add("scene", world.sceneIndex());
    if (left || strayed) report.add("left_by", askedBy(world));
    report.add("game_seconds", tally.gameSeconds);
    report.add("damage_taken", tally.damageTaken);
    report.add("retries", tally.retries);
    // Written as a string, because many JSON readers keep numbers as doubles, which lose digits
    // above 2^53.
    report.add("state_hash", std::to_string(engine::stateHash(world, hash)));
    return report;
}

}  // namespace playtest
