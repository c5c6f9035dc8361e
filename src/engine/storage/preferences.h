#pragma once

namespace engine {

class World;

class Preferences {
public:
    explicit Preferences(World& /*world*/) {}
    void update() {}
    void save() {}
};

}  // namespace engine
