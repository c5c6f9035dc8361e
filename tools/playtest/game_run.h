#pragma once

#include <memory>
#include <optional>

#include "engine/core/host.h"
#include "engine/core/memory_files.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "platform/disk_files.h"

namespace playtest {

/// How a game is to be played; the same for every command that plays one.
struct GameOptions {
    int players = 1;
    std::optional<int> difficulty;
    std::uint64_t seed = 1;
    std::string userFolder;  ///< Empty for a fresh one that is thrown away.
    bool log = false;
    bool quiet = false;                     ///< Warnings are expected, and are not printed.
    const engine::Files* assets = nullptr;  ///< In place of the shipped ones.
    engine::Files* saves = nullptr;         ///< In place of the user folder.
};

/// The real game without a window, stepped at 60 frames to the second as fast as the machine can.
class GameRun {
public:
    static constexpr float frameTime = 1.F / 60;

    explicit GameRun(const GameOptions& options);

    /// Opens the main menu, as the program does.
    void openMenu();
    /// Starts a new game at a scene, given by its index or its file, the way a menu button does.
    void startAt(const std::string& scene);
    /// The same for a scene that is not in a file.
    void startAtText(std::string_view sceneText);
    /// What `startAt` does once the menu is open.
    void launch(const std::string& scene);
    void step() { world_.frame(frameTime); }

    engine::World& world() { return world_; }
    const GameOptions& options() const { return options_; }
    const std::vector<std::string>& warnings() const { return log_.warnings(); }

private:
    GameOptions options_;
    engine::Log log_;
    engine::Host host_;
    platform::DiskFiles shippedFiles_;
    engine::MemoryFiles assetFiles_;
    std::unique_ptr<engine::Files> userFiles_;
    engine::Assets assets_;
    engine::World world_;
};

}  // namespace playtest
