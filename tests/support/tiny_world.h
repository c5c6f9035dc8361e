#pragma once

#include <gtest/gtest.h>

#include "engine/core/host.h"
#include "engine/core/memory_files.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"

namespace testing_support {

/// A world for one test. It sees the shipped assets and whatever the test writes over them, and keeps its saves in
/// memory. A warning that the test has not taken fails it.
class TinyWorld {
public:
    static constexpr float frameTime = 1.F / 60;

    explicit TinyWorld(const engine::Registry& registry, std::uint64_t seed = 1);
    ~TinyWorld();

    /// Adds or replaces an asset file. Scenes and game.yaml must be written before the world is first used.
    void write(const std::string& path, std::string_view text) { assetFiles.write(path, text); }
    /// Loads a scene made of these objects, given as a YAML list. Nothing starts before the first step.
    void load(const std::string& objects);
    /// Ends the run, as quitting does. The next use begins a new one with the same saves.
    void restart() { world_.reset(); }

    void step(int frames = 1, float seconds = frameTime);
    /// Steps through this much real time.
    void run(float seconds);
    /// Steps until the condition holds; answers whether it did within the time.
    bool runUntil(const std::function<bool()>& condition, float seconds);

    engine::World& world();
    engine::World* operator->() { return &world(); }
    /// An object of the scene by its name or path, hidden or not; empty once it is removed.
    engine::ObjectRef find(std::string_view path);
    template <class Class>
    Class& get(std::string_view path) {
        const engine::Ref<Class> component = find(path).component<Class>();
        if (!component) throw std::runtime_error("no such component on " + std::string(path));
        return *component;
    }

    bool logged(std::string_view line) const;
    std::vector<std::string> takeWarnings() { return std::exchange(warnings_, {}); }

    engine::MemoryFiles assetFiles;
    engine::MemoryFiles userFiles;
    std::vector<std::string> debugLines;
    engine::Host* host = &silentHost_;

private:
    const engine::Registry& registry_;
    std::uint64_t seed_;
    int scenes_ = 0;
    engine::Host silentHost_;
    engine::Log log_;
    std::vector<std::string> warnings_;
    std::unique_ptr<engine::Assets> assets_;
    std::unique_ptr<engine::World> world_;
};

/// The engine's components alone.
const engine::Registry& engineComponents();

}  // namespace testing_support
