#pragma once

#include "platform/desktop.h"
#include "playtest/run.h"

namespace playtest {

/// The game in a real window and in real time, as the program runs it. It opens on the main menu.
class ShownGame {
public:
    explicit ShownGame(const GameOptions& options);

    /// Starts a new game at a scene; answers the milliseconds until its first picture had been shown.
    double launch(const std::string& scene);
    void frame() { desktop_.runFrame(world()); }
    engine::World& world() { return run_.world(); }

private:
    GameRun run_;
    platform::Desktop desktop_;
};

/// Lets the bot play a scene in a window, against a crowd of extra enemies if asked, and measures frames and memory.
Report measureFrames(const RunOptions& options, int crowd);

}  // namespace playtest
