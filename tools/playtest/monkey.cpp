/*
 * Plays the game with random input, alone or in turns with a bot, and watches for warnings, halted
 * time and a stuck bot. runMonkey plays rounds until the game time is used up or one of them
 * fails. Each round has a GameRun of its own: Monkey or Pair sets the devices, the world advances
 * a frame, and TimeWatch and Tally look at the result.
 */
#include "playtest/monkey.h"

#include <set>

#include "engine/input/input.h"
#include "engine/render/compose.h"
#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"
#include "game/flow/state/front_end.h"
#include "playtest/bot/bot.h"
#include "playtest/tally.h"

namespace playtest {
namespace {

using namespace engine;

class Monkey {
public:
    // The complement keeps this seed apart from the plain one that the world gets, so the two do
    // not start from the same number.
    explicit Monkey(std::uint64_t seed) : random_(~seed) {}

    void act(Devices& devices) {
        if (oneIn(3)) pressKey(devices);
        if (oneIn(12)) pressPadButton(devices);
        // Part of the draws put the axis back to 0, so that a stick also comes to rest.
        if (oneIn(40)) devices.setPadAxis(random_.integer(0, 2), pick<PadAxis>(), oneIn(2) ? 0 : random_.real(-1, 1));
        if (oneIn(30)) devices.setTouch(random_.integer(0, 3), somewhere());
        if (oneIn(10)) devices.liftTouch(random_.integer(0, 3));
        if (oneIn(60)) devices.moveMouse(somewhere());
        if (oneIn(30)) devices.setMouseButton(oneIn(3));
        if (oneIn(900)) devices.releaseAll();
        // A drift to the right takes it into the fights.
        if (oneIn(20)) devices.setKey(oneIn(2) ? Key::D : Key::Right, true);
    }

    /// Mostly a steady frame, now and then a hiccup.
    float frameTime() { return oneIn(200) ? random_.real(0, 0.3F) : GameRun::frameTime; }

    static void tapPause(Devices& devices) {
        // Both changes are made before the next frame, so the button is not left held.
        for (const bool down : {true, false}) devices.setPadButton(0, PadButton::Start, down);
    }
    bool oneIn(int chances) { return random_.integer(0, chances) == 0; }

private:
    void pressKey(Devices& devices) {
        const Key key = pick<Key>();
        // Escape has to pass a further draw, as Start does on the pad; otherwise pausing would
        // come up as often as any other key. A key that is set down stays held until a later draw
        // or releaseAll lets it go.
        if (key != Key::Escape || oneIn(4)) devices.setKey(key, oneIn(2));
    }
    void pressPadButton(Devices& devices) {
        const auto button = pick<PadButton>();
        if (button != PadButton::Start || oneIn(4)) devices.setPadButton(random_.integer(0, 2), button, oneIn(3));
    }
    Vec2 somewhere() { return {random_.real(0, screenSize.x), random_.real(0, screenSize.y)}; }
    template <class Enum>
    Enum pick() {
        // Needs an enum whose values run from 0 without gaps, with Count at the end.
        return Enum{random_.integer(0, static_cast<int>(Enum::Count))};
    }

    Random random_;
};

/// The bot and the monkey, taking turns.
class Pair {
public:
    Pair(World& world, const GameOptions& options, Monkey& monkey) : world_(world), options_(options), monkey_(monkey) {
        // Makes the first bot, without which act() and bot() would have nothing to dereference.
        handBack();
    }

    // Takes one branch a frame. While monkeyFrames_ counts down the monkey has the devices; else a
    // draw may start such a spell, which takes effect from the next call, or tap pause; else the
    // bot plays.
    void act() {
        if (monkeyFrames_ > 0) {
            monkey_.act(world_.input().devices());
            if (--monkeyFrames_ == 0) handBack();
        } else if (monkey_.oneIn(400) || (world_.sceneIsFresh() && monkey_.oneIn(2))) {
            monkeyFrames_ = monkey_.oneIn(2) ? 2 : 40;
        } else if (monkey_.oneIn(300)) {
            monkey_.tapPause(world_.input().devices());
        } else if (!bot_->click("Back") && !bot_->click("Resume") &&
                   !bot_->click(options_.players == 1 ? Name("One Player") : "Two Players")) {
            bot_->act();
        }
    }
    const Bot& bot() const { return *bot_; }

private:
    /// A new bot, which takes no key to be held.
    void handBack() {
        // Keys and buttons that the monkey left down would otherwise stay held under the new bot.
        world_.input().devices().releaseAll();
        // The frame number is added so that bots made at different times do not all begin with the
        // same seed.
        bot_.emplace(world_, options_.players, options_.seed + world_.clock().frame());
    }

    World& world_;
    const GameOptions& options_;
    Monkey& monkey_;
    std::optional<Bot> bot_;
    int monkeyFrames_ = 0;
};

/// Notices time that stands still, or crawls, with no screen up that says why.
class TimeWatch {
public:
    bool seesTimeStuck(const World& world) {
        constexpr float longestEffect = 5;
        constexpr double longestStandstill = 600;
        const Clock& clock = world.clock();
        bool showsModalScreen = false;
        world.each<Canvas>([&](const Canvas& canvas) { showsModalScreen = showsModalScreen || canvas.modal; });
        // Adds up real seconds while the time scale is not 1 and no modal canvas is up; a single
        // frame without that sets it back to 0.
        slowed_ = clock.timeScale == 1 || showsModalScreen ? 0 : slowed_ + clock.realFrameTime();
        // The second test compares whole clocks: after 100 seconds of game time, more than 1000
        // real seconds count as stuck.
        return slowed_ > longestEffect || clock.realTime() > 4 * clock.time() + longestStandstill;
    }

private:
    float slowed_ = 0;
};

/// Plays until the time is used up or the game is left; answers the game time played.
double playOnce(const MonkeyOptions& options, double seconds, std::set<int>& visited, Report& report) {
    GameRun run(options.game);
    World& world = run.world();
    options.scene.empty() ? run.openMenu() : run.startAt(options.scene);
    const int first = world.sceneIndex();
    // Without a given scene only quitting ends the round. With one, any other scene does, but the
    // bot may go on through the campaign until it is back at the menu.
    const auto hasLeft = [&] {
        if (world.isQuitting() || options.scene.empty()) return world.isQuitting();
        return world.sceneIndex() != first && (!options.bot || world.sceneIndex() == game::menuScene);
    };
    const auto fail = [&](const std::string& what) {
        // The seed named is that of this round, which differs from the command line's after the
        // first.
        report.fail(join(what, " in scene ", world.sceneIndex(), " with seed ", options.game.seed));
    };

    Monkey monkey(options.game.seed);
    Pair pair(world, options.game, monkey);
    TimeWatch watch;
    Tally tally(world);
    while (world.clock().time() < seconds && !hasLeft() && report.ok()) {
        visited.insert(world.sceneIndex());
        options.bot ? pair.act() : monkey.act(world.input().devices());
        world.frame(monkey.frameTime());
        // Nothing is shown, but the picture is still put together every 30 frames, so that a
        // warning raised while drawing is noticed too.
        if (world.clock().frame() % 30 == 0) compose(world);
        if (watch.seesTimeStuck(world)) fail(join("the time scale is stuck at ", world.clock().timeScale));
        if (options.bot) tally.look(world);
        if (tally.hasStalled()) fail(join("the bot is stuck, waiting for ", pair.bot().waitingFor()));
    }
    if (!run.warnings().empty()) fail("the game gave warnings");
    return world.clock().time();
}

}  // namespace

Report runMonkey(const MonkeyOptions& options) {
    Report report;
    double played = 0;
    std::set<int> visited;
    // With seed 1 the rounds use 1, 1001, 2001 and so on. Each gets only the time that is left: if
    // the first of 60 seconds ends at 25, the second has 35.
    for (MonkeyOptions round = options; played < options.seconds && report.ok(); round.game.seed += 1000) {
        played += playOnce(round, options.seconds - played, visited, report);
    }
    report.add("game_seconds", played);
    // The set has already sorted the scenes and dropped repeats from all the rounds.
    report.add("scenes", std::vector(visited.begin(), visited.end()));
    return report;
}

}  // namespace playtest
