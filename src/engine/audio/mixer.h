#pragma once

namespace engine {

class World;

class Mixer {
public:
    explicit Mixer(World& /*world*/) {}
};

}  // namespace engine
