#pragma once

namespace engine {

class World;

class BoolStore {
public:
    explicit BoolStore(World& /*world*/) {}
    void update() {}
    void save() {}
};

}  // namespace engine
