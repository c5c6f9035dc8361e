#pragma once

namespace engine {

class World;

class Physics {
public:
    explicit Physics(World& /*world*/) {}
    void step() {}
    void blendBodies() {}
};

}  // namespace engine
