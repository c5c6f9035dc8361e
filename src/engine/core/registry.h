#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// The hooks that the world calls in bulk. A type that does not override one costs nothing for it.
enum class Step { Physics, Frame, Animate, Late, Visibility };
inline constexpr std::size_t stepCount = 5;

/// A kind of component as the data names it.
struct ComponentType {
    Name name;
    const std::type_info* identity = nullptr;
    std::size_t index = 0;
    bool takesStep[stepCount] = {};
    std::unique_ptr<Component> (*make)() = nullptr;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;

    /// Whether `example`, and so every component of this type, passes the test.
    bool passes(const ClassTest& test, const Component& example) const;

    enum class Answer : std::uint8_t { Unknown, Yes, No };
    mutable std::vector<Answer> answers{};
};

/// All kinds of component. The order in which they are added is the order of their steps in every frame.
class Registry {
public:
    template <class Class>
    Registry& add(Name name) {
        using Hook = void (Component::*)();
        return add({
            .name = name,
            .identity = &typeid(Class),
            .takesStep = {!requires { Hook{&Class::onPhysicsStep};
    }
    , !requires { Hook{&Class::onFrame}; }
    , !requires { Hook{&Class::onAnimate}; }
    , !requires { Hook{&Class::onLateFrame}; }
    , !requires {
        Hook{&Class::onVisible};
        Hook{&Class::onInvisible};
    }
}, .make = [] { return std::unique_ptr<Component>(new Class()); },
   .copy = [](const Component& from) { return std::unique_ptr<Component>(new Class(static_cast<const Class&>(from))); },
}  // namespace engine
);
}

const ComponentType* find(Name name) const;
const ComponentType* find(const std::type_info& identity) const;
const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }

private:
Registry& add(ComponentType type);

std::vector<std::unique_ptr<ComponentType>> types_;
}
;

/// Adds the engine's own components.
void registerEngine(Registry& registry);

}  // namespace engine
