#pragma once

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/needs.h"
#include "engine/core/random.h"

namespace engine {

struct ComponentType;
class Tween;

/// One behaviour of an object. The world calls its `on...` hooks; docs/architecture.md gives their order.
/// Copies of a template copy their components, so a component must be copyable.
class Component : public Entity {
public:
    Component() = default;
    Component(const Component& other) : Entity(other), enabled_(other.enabled_) {}

    virtual void listFields(Fields& /*fields*/) {}
    virtual void listCalls(Calls& /*calls*/) {}
    virtual void listNeeds(Needs& /*needs*/) {}

    /// Inside the call that makes the object, or when it first shows; also while the component is off.
    virtual void onCreated() {}
    /// Once, before its first step; waits while it is off or its object is hidden.
    virtual void onStart() {}
    virtual void onSwitchedOn() {}
    /// Also when its object is hidden or removed, its scene is unloaded or the game quits.
    virtual void onSwitchedOff() {}

    // Steps, in the order of a frame. They pause while the component is off.
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onAnimate() {}
    virtual void onLateFrame() {}

    // Contacts and visibility. They also reach a component that is off.
    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onTriggerStay(Object& /*other*/) {}
    virtual void onTriggerExit(Object& /*other*/) {}
    virtual void onCollisionEnter(Object& /*other*/) {}
    virtual void onCollisionStay(Object& /*other*/) {}
    virtual void onCollisionExit(Object& /*other*/) {}
    virtual void onVisible() {}
    virtual void onInvisible() {}

    Object& object() const { return *object_; }
    World& world() const { return object_->world(); }
    const ComponentType& type() const { return *type_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is showing.
    bool isRunning() const { return running_; }

    /// Runs a routine up to its first wait. Hiding or removing the object ends it; on a hidden object nothing runs.
    RoutineHandle start(Routine routine);
    void stop(RoutineHandle handle);
    /// Calls a listed method after a wait in game time, never inside this call. Only removal cancels it.
    void callAfter(Name method, float seconds);
    void callRepeating(Name method, float firstAfter, float period);
    /// Calls a listed method now; answers whether there is one.
    bool call(Name method, const Argument& argument = {});
    void play(Tween tween);

    // Short forms of what every behaviour asks of its object and the world.
    float frameTime() const;
    Random& random() const;
    ObjectRef findByTag(Name tag) const;
    ObjectRef findByName(Name name) const;
    ObjectRef child(Name name) const { return object_->child(name); }
    /// Asks for a scene load at the end of the frame, in the name of this kind of component.
    void loadScene(int index) const;
    void loadScene(std::string_view name) const;
    template <class Class>
    Ref<Class> sibling() const {
        return object_->component<Class>();
    }
    template <class... Pieces>
    void log(const Pieces&... pieces) const {
        worldLog().debug(pieces...);
    }

private:
    friend class Population;
    const Log& worldLog() const;

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
};

/// A component of which one copy outlives all scenes: the first becomes `Instance`, later ones remove their object.
template <class Self>
class Kept : public Component {
public:
    static inline Self* Instance = nullptr;

    Kept() = default;
    Kept(const Kept& other) : Component(other) {}
    ~Kept() override {
        if (isInstance_) Instance = nullptr;
    }

    void onCreated() override {
        if (Instance) return object().discard();
        Instance = static_cast<Self*>(this);
        isInstance_ = true;
        object().keep();
    }

private:
    bool isInstance_ = false;
};

}  // namespace engine
