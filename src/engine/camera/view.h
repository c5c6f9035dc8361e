#pragma once

namespace engine {

class World;

class View {
public:
    explicit View(World& /*world*/) {}
    void update() {}
};

}  // namespace engine
