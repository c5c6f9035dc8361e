#pragma once

#include <unordered_map>

#include "engine/core/name.h"
#include "engine/figure/pose.h"

namespace engine {

class Assets;

/// Every pose in the files of one folder, by name.
struct PoseBook {
    static constexpr Name folder = "figures/poses";

    static PoseBook load(Assets& assets, Name folder);
    const Pose* find(Name name) const;

    std::unordered_map<Name, Pose> poses;
};

}  // namespace engine
