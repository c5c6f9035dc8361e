/*
 * Gives a test an engine world that is built on first use, from the shipped files on disk beneath
 * the test's own files in memory. load() writes a scene into those files and brings it up, and the
 * stepping methods then advance it frame by frame. The log's callbacks gather lines in this object
 * throughout, and warnings still there at destruction become test failures.
 */
#include "support/tiny_world.h"

#include "engine/data/references.h"
#include "platform/disk_files.h"

namespace testing_support {
namespace {

const engine::Files& shippedAssets() {
    // Static, because TinyWorld keeps a pointer to these files.
    static const platform::DiskFiles files(platform::assetFolder());
    return files;
}

}  // namespace

TinyWorld::TinyWorld(const engine::Registry& registry, std::uint64_t seed)
    : assetFiles(&shippedAssets()), registry_(registry), seed_(seed) {
    log_.onDebug = [this](const std::string& line) { debugLines.push_back(line); };
    log_.onWarning = [this](const std::string& line) { warnings_.push_back(line); };
}

TinyWorld::~TinyWorld() {
    // The world goes first, so that warnings it logs while ending are still counted below.
    world_.reset();
    for (const std::string& warning : warnings_) ADD_FAILURE() << "warning: " << warning;
}

engine::World& TinyWorld::world() {
    // restart() drops only the world, so the next one shares these assets.
    if (!assets_) assets_ = std::make_unique<engine::Assets>(assetFiles, log_);
    if (!world_) {
        world_ =
            std::make_unique<engine::World>(engine::World::Setup{registry_, *assets_, userFiles, *host, log_, seed_});
    }
    return *world_;
}

void TinyWorld::load(const std::string& objects) {
    // A new name for each load (test1.yaml, test2.yaml) keeps a later scene from replacing an
    // earlier one.
    const std::string file = engine::join("test", ++scenes_, ".yaml");
    // A "[...]" list may follow the key on its line; a block list starting with "- " needs a line
    // break first.
    write(file, "children:" +
                    std::string(objects.starts_with('[')    ? " "
                                : objects.starts_with('\n') ? ""
                                                            : "\n") +
                    objects);
    world().loadScene(file);
    world().settle();
}

void TinyWorld::step(int frames, float seconds) {
    for (int frame = 0; frame < frames; ++frame) world().frame(seconds);
}

void TinyWorld::run(float seconds) { step(static_cast<int>(std::lround(seconds / frameTime))); }

bool TinyWorld::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last, so 0 seconds tests
    // it once without stepping.
    for (long frames = std::lround(seconds / frameTime); !condition(); --frames) {
        if (frames == 0) return false;
        step();
    }
    return true;
}

engine::ObjectRef TinyWorld::find(std::string_view path) { return engine::findInScene(world(), path); }

bool TinyWorld::logged(std::string_view line) const {
    return std::find(debugLines.begin(), debugLines.end(), line) != debugLines.end();
}

const engine::Registry& engineComponents() {
    static const engine::Registry all = [] {
        engine::Registry registry;
        engine::registerEngine(registry);
        return registry;
    }();
    return all;
}

}  // namespace testing_support
