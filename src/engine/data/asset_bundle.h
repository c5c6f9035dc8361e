#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/data/node.h"

namespace engine {

/// A file of templates by name, assets/streaming/<name>.yaml, that is loaded while the game runs on:
///
///     AssetBundle bundle(world());
///     co_await bundle.load("level2");
///     if (bundle.isLoaded()) world().create(bundle.asset("level2Main"));
class AssetBundle {
public:
    explicit AssetBundle(World& world) : world_(world) {}

    Routine load(std::string name);
    bool isLoaded() const { return contents_.isMap(); }
    /// Empty if the bundle holds no such template.
    Template asset(Name name) const;
    /// Lets go of the file. Templates taken from it and their copies stay.
    void unload() { contents_ = {}; }

private:
    World& world_;
    Node contents_;
};

}  // namespace engine
