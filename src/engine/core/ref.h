#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/core/name.h"

namespace engine {

class Entity;
class Object;

/// A place in the world's table of living things. Its generation changes whenever its tenant is removed.
struct Slot {
    Entity* tenant = nullptr;
    std::uint32_t generation = 0;
};

/// What objects and components have in common: references can name them.
class Entity {
public:
    Entity() = default;
    Entity(const Entity& /*a copy is a new thing*/) {}
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

private:
    friend class Handle;
    friend class Population;
    Slot* slot_ = nullptr;
};

/// The untyped part of a reference.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Entity* entity)
        : slot_(entity ? entity->slot_ : nullptr), generation_(slot_ ? slot_->generation : 0) {}

    Entity* entity() const { return slot_ && slot_->generation == generation_ ? slot_->tenant : nullptr; }
    explicit operator bool() const { return entity() != nullptr; }

private:
    const Slot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

/// A checked reference to an object, a component or an interface of one: removed reads as empty, hidden as present.
/// `->` needs a test first. Everything reached with a dot is safe on an empty reference and then does nothing.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* target) : Handle(target) {}
    Ref(const T& target) : Handle(&target) {}
    explicit Ref(Handle handle) : Handle(handle) {}

    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Handle(other) {}

    T* get() const {
        if constexpr (std::derived_from<T, Entity>) {
            return static_cast<T*>(entity());
        } else {
            return dynamic_cast<T*>(entity());
        }
    }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(entity());
        return *get();
    }
    bool operator==(const Ref& other) const { return entity() == other.entity(); }

    // For references to objects.
    bool isActive() const { return *this && get()->isActive(); }
    void setActive(bool active) const {
        if (*this) get()->setActive(active);
    }
    void show() const { setActive(true); }
    void hide() const { setActive(false); }
    void remove() const {
        if (*this) get()->remove();
    }
    Ref child(Name name) const { return *this ? get()->child(name) : Ref(); }
    template <class Wanted>
    Ref<Wanted> component() const {
        return *this ? get()->template component<Wanted>() : Ref<Wanted>();
    }
    template <class Wanted>
    Ref<Wanted> componentInChildren() const {
        return *this ? get()->template componentInChildren<Wanted>() : Ref<Wanted>();
    }

    // For references to components.
    void setEnabled(bool enabled) const {
        if (*this) get()->setEnabled(enabled);
    }
    void switchOn() const { setEnabled(true); }
    void switchOff() const { setEnabled(false); }
};

using ObjectRef = Ref<Object>;

/// A reference to a dormant object that `World::create` copies. In data it is a path below assets/templates.
struct Template : ObjectRef {
    Template() = default;
    explicit Template(ObjectRef object) : ObjectRef(object) {}
};

}  // namespace engine
