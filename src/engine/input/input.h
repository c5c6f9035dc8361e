#pragma once

namespace engine {

class World;

class Input {
public:
    explicit Input(World& /*world*/) {}
    void beginFrame() {}
};

}  // namespace engine
