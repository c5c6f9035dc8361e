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
        return add({
            .name = name,
            .identity = &typeid(Class),
            .takesStep = {overrides(&Class::onPhysicsStep), overrides(&Class::onFrame), overrides(&Class::onAnimate),
                          overrides(&Class::onLateFrame),
                          overrides(&Class::onVisible) || overrides(&Class::onInvisible)},
            .make = &make<Class>,
            .copy = &copy<Class>,
        });
    }

    const ComponentType* find(Name name) const;
    const ComponentType* find(const std::type_info& identity) const;
    const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }

private:
    /// A hook that no class has overridden is still a member of `Component`.
    template <class Owner>
    static constexpr bool overrides(void (Owner::* /*hook*/)()) {
        return !std::is_same_v<Owner, Component>;
    }
    template <class Class>
    static std::unique_ptr<Component> make() {
        return std::make_unique<Class>();
    }
    template <class Class>
    static std::unique_ptr<Component> copy(const Component& from) {
        return std::make_unique<Class>(static_cast<const Class&>(from));
    }

    Registry& add(ComponentType type);

    std::vector<std::unique_ptr<ComponentType>> types_;
};

/// Adds the engine's own components.
void registerEngine(Registry& registry);

}  // namespace engine
