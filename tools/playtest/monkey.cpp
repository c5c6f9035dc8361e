#include "playtest/monkey.h"

#include "engine/input/input.h"
#include "engine/render/compose.h"
#include "engine/render/draw_list.h"
#include "engine/ui/widget.h"

namespace playtest {
namespace {

using namespace engine;

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(~seed) {}

    void act(Devices& devices) {
        if (oneIn(3)) pressKey(devices);
        if (oneIn(12)) pressPadButton(devices);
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

private:
    void pressKey(Devices& devices) {
        const Key key = pick<Key>();
        if (key != Key::Escape || oneIn(4)) devices.setKey(key, oneIn(2));
    }
    void pressPadButton(Devices& devices) {
        const auto button = pick<PadButton>();
        if (button != PadButton::Start || oneIn(4)) devices.setPadButton(random_.integer(0, 2), button, oneIn(3));
    }
    bool oneIn(int chances) { return random_.integer(0, chances) == 0; }
    Vec2 somewhere() { return {random_.real(0, screenSize.x), random_.real(0, screenSize.y)}; }
    template <class Enum>
    Enum pick() {
        return Enum{random_.integer(0, static_cast<int>(Enum::Count))};
    }

    Random random_;
};

bool showsModalScreen(const World& world) {
    bool shows = false;
    world.each<Canvas>([&](const Canvas& canvas) { shows = shows || canvas.modal; });
    return shows;
}

/// Plays until the time is used up or the game is left; answers the game time played.
double playOnce(const MonkeyOptions& options, double seconds, Report& report) {
    constexpr float longestEffect = 5;
    constexpr double longestStandstill = 600;
    GameRun run(options.game);
    World& world = run.world();
    options.scene.empty() ? run.openMenu() : run.startAt(options.scene);
    const int scene = world.sceneIndex();
    Monkey monkey(options.game.seed);
    float slowed = 0;
    while (world.clock().time() < seconds && !world.isQuitting() &&
           (options.scene.empty() || world.sceneIndex() == scene)) {
        monkey.act(world.input().devices());
        world.frame(monkey.frameTime());
        if (world.clock().frame() % 30 == 0) compose(world);
        slowed = world.clock().timeScale == 1 || showsModalScreen(world) ? 0 : slowed + world.clock().realFrameTime();
        if (slowed > longestEffect || world.clock().realTime() > 4 * world.clock().time() + longestStandstill) {
            report.fail(join("the time scale is stuck at ", world.clock().timeScale, " in scene ", world.sceneIndex(),
                             " with seed ", options.game.seed));
            break;
        }
    }
    if (!run.warnings().empty()) report.fail(join("the game gave warnings with seed ", options.game.seed));
    return world.clock().time();
}

}  // namespace

Report runMonkey(const MonkeyOptions& options) {
    Report report;
    double played = 0;
    for (MonkeyOptions round = options; played < options.seconds && report.ok(); round.game.seed += 1000) {
        played += playOnce(round, options.seconds - played, report);
    }
    report.add("game_seconds", played);
    return report;
}

}  // namespace playtest
