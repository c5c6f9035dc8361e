#pragma once

#include <string>

namespace engine {
class World;
}

namespace playtest {

/// Prints a value whenever it changes. It is given as "Object/Component.field", "Object.at" or "Object.active".
class Watch {
public:
    explicit Watch(std::string subject) : subject_(std::move(subject)) {}

    void look(const engine::World& world, float seconds);

private:
    std::string read(const engine::World& world) const;

    std::string subject_;
    std::string last_;
};

}  // namespace playtest
