#pragma once

namespace engine {

class World;

class Ui {
public:
    explicit Ui(World& /*world*/) {}
    void update() {}
};

}  // namespace engine
