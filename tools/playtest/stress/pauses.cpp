/*
 * Plays a scene with the bot and, at set moments of game time, opens the pause screen and compares
 * the heap before and after a stretch of paused frames. Only the play loop feeds the tally, so
 * paused frames add neither to the game time nor to the idle time. Play ends when another scene
 * loads or the tally sees a stall, and the worst growth among the pauses is held against the
 * limit.
 */
#include "playtest/stress/pauses.h"

#include "engine/input/input.h"
#include "engine/render/compose.h"
#include "engine/render/draw_list.h"
#include "game/flow/state/front_end.h"
#include "playtest/bot/bot.h"
#include "playtest/stress/memory.h"
#include "playtest/tally.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float mostKibibytesAnHour = 5e6F / 1024;
/// What a list may add by doubling once, or a sound by being measured.
constexpr float noiseKibibytes = 24;

bool isPaused(const World& world) {
    const auto screen = game::PauseScreen::find(world);
    return screen && screen->isOpen();
}

void wait(GameRun& run, float seconds) {
    for (long frame = std::lround(seconds / GameRun::frameTime); frame > 0; --frame) {
        run.step();
        if (frame % 60 == 0) compose(run.world());
    }
}

void tapPauseKey(GameRun& run) {
    run.world().input().devices().setKey(Key::Escape, true);
    run.world().input().devices().setKey(Key::Escape, false);
    run.step();
}

/// The growth of the heap during one pause; nothing if the game cannot be paused now.
std::optional<long> pauseFor(GameRun& run, float seconds) {
    tapPauseKey(run);
    if (!isPaused(run.world())) return {};
    wait(run, 1);  // The screen's first showing loads what it needs.
    const long before = heapKibibytes();
    wait(run, seconds);
    const long growth = heapKibibytes() - before;
    tapPauseKey(run);
    return growth;
}

}  // namespace

Report measurePauses(const PauseOptions& options) {
    GameRun run(options.game);
    World& world = run.world();
    run.startAt(options.scene);
    const int loads = world.sceneLoads();
    Bot bot(world, options.game.players, options.game.seed);
    Tally tally(world);

    const auto moment = [&](std::size_t index) {
        if (options.at.empty()) return options.every * static_cast<float>(index + 1);
        // Past the end of the list no moment is ever reached, and the bot plays on without further
        // pauses.
        return index < options.at.size() ? options.at[index] : INFINITY;
    };
    std::size_t tries = 0;
    int pauses = 0;
    // Starts below any growth recorded, which is at least 0, so the first pause always replaces
    // it; among equals the later one stays.
    std::pair<long, double> worst{-1, 0};
    while (world.sceneLoads() == loads && !tally.hasStalled()) {
        bot.act();
        run.step();
        tally.look(world);
        if (tally.gameSeconds < moment(tries) || world.sceneLoads() != loads) continue;
        // Counts a failed try too, so that the next one waits for its own moment.
        ++tries;
        if (const std::optional<long> growth = pauseFor(run, options.seconds)) {
            ++pauses;
            worst = std::max(worst, {std::max(*growth, 0L), tally.gameSeconds});
        }
    }

    Report report;
    if (pauses == 0) report.fail("the game could not be paused");
    if (tally.hasStalled()) report.fail(join("stalled after a pause, waiting for ", bot.waitingFor()));
    // At 10 s the hourly rate allows 4883 * 10 / 3600 = 13.6 KiB, so the 24 of noise decide; the
    // rate takes over from about 17.7 s.
    if (static_cast<float>(worst.first) > std::max(noiseKibibytes, mostKibibytesAnHour * options.seconds / 3600)) {
        report.fail(join("memory grows in the pause at ", worst.second, " s of scene ", options.scene));
    }
    if (!run.warnings().empty()) report.fail("the game gave warnings");
    report.add("pauses", pauses);
    report.add("worst_growth_kib", worst.first);
    report.add("worst_at", worst.second);
    report.add("game_seconds", tally.gameSeconds);
    return report;
}

}  // namespace playtest
