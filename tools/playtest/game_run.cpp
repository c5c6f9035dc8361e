/*
 * Builds a world from its files and options and brings it to a chosen scene. openMenu comes before
 * launch, which lets the menu's launcher begin a new game and then asks for the scene wanted;
 * startAt does both. Scenes from outside are put into assetFiles_, which the world's assets read
 * from.
 */
#include "playtest/game_run.h"

#include <cstdio>

#include "engine/storage/preferences.h"
#include "game/components.h"
#include "game/flow/state/game_launcher.h"

namespace playtest {
namespace {

engine::Log printingLog(bool withDebugLines) {
    engine::Log log;
    log.onWarning = [](const std::string& line) { std::puts(line.c_str()); };
    if (withDebugLines) log.onDebug = log.onWarning;
    return log;
}

std::unique_ptr<engine::Files> openUserFolder(const std::string& folder) {
    if (folder.empty()) return std::make_unique<engine::MemoryFiles>();
    return std::make_unique<platform::DiskFiles>(folder);
}

}  // namespace

// The later members take the earlier ones by address or reference, so the order of declaration in
// the class matters: files and log first, then the assets, then the world.
GameRun::GameRun(const GameOptions& options)
    : options_(options),
      log_(options.quiet ? engine::Log() : printingLog(options.log)),
      shippedFiles_(platform::assetFolder()),
      assetFiles_(options.assets ? options.assets : &shippedFiles_),
      userFiles_(openUserFolder(options.userFolder)),
      assets_(assetFiles_, log_),
      world_({game::components(), assets_, options.saves ? *options.saves : *userFiles_, host_, log_, options.seed}) {}

void GameRun::openMenu() {
    // The preference is set before the menu scene loads; the record can only be changed
    // afterwards, and only if there is one.
    if (options_.difficulty) world_.preferences().setInt("difficulty", *options_.difficulty);
    world_.loadScene(0);
    world_.settle();
    step();
    if (const auto record = game::SaveManager::load(world_); record && options_.difficulty) {
        record->Difficulty = *options_.difficulty;
    }
}

void GameRun::startAt(const std::string& scene) {
    openMenu();
    launch(scene);
}

void GameRun::startAtText(std::string_view sceneText) {
    const std::string file = "made_up.yaml";
    // Must be written before startAt, which loads the scene by this name.
    assetFiles_.write(file, sceneText);
    startAt(file);
}

void GameRun::launch(const std::string& scene) {
    // The scene that New Game asks for gives way to the one that is asked for next.
    const auto launcher = world_.findByName("Launcher").component<game::GameLauncher>();
    if (launcher) options_.players == 2 ? launcher->Multiplayer(0) : launcher->Singleplayer(0);
    // At most four digits count as an index, which also keeps std::stoi in range: "12" is scene
    // 12, while "12345" is taken for a file name.
    if (!scene.empty() && scene.size() < 5 && scene.find_first_not_of("0123456789") == std::string::npos) {
        world_.loadScene(std::stoi(scene));
    } else {
        const std::filesystem::path file = std::filesystem::absolute(scene);
        // A file that can be read from disk is copied in under the name as given, so that
        // loadScene finds it. Otherwise the name is left for the assets to resolve.
        if (const auto text = platform::DiskFiles(file.parent_path()).read(file.filename())) {
            assetFiles_.write(scene, *text);
        }
        world_.loadScene(scene);
    }
    world_.settle();
}

}  // namespace playtest
