#pragma once

#include <memory>
#include <vector>

#include "engine/core/calls.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class World;

inline constexpr Name untagged = "Untagged";

/// Where in the data something was written.
struct Origin {
    Name file;
    int line = 0;
};

/// Asks whether a component is of some class. Each registered type remembers its answers, as look-ups run every frame.
struct ClassTest {
    bool (*passes)(const Component&);
    std::size_t id = nextId();

    template <class Class>
    static const ClassTest& of() {
        static const ClassTest test{[](const auto& some) { return dynamic_cast<const Class*>(&some) != nullptr; }};
        return test;
    }
    static std::size_t nextId();
};

/// A thing in the world: a name, a place, children, and the components that give it behaviour.
class Object final : public Entity {
public:
    Object(World& world, Name name, Object* parent, std::uint64_t age);
    Object(const Object&) = delete;
    ~Object() override;

    World& world() const { return world_; }
    Name name() const { return name_; }
    Name tag() const { return tag_; }
    bool hasTag(Name tag) const { return tag_ == tag; }
    void setName(Name name);
    void setTag(Name tag);
    /// Older objects have lower numbers; no two share one.
    std::uint64_t age() const { return age_; }

    int layer = 0;
    Origin origin;

    // Place, relative to the parent. A negative x scale mirrors the children too.
    Vec2 localPosition;
    float localRotation = 0;  ///< Degrees, anticlockwise.
    Vec2 scale{1, 1};
    float z = 0;      ///< Not a place in the play plane: only scenery gives it a meaning.
    Vec2 drawOffset;  ///< How far from its position a body is drawn between two physics steps.

    // Place in the world.
    Vec2 position() const { return parent_ ? parent_->transform().point(localPosition) : localPosition; }
    void setPosition(Vec2 position);
    float rotation() const { return localRotation + (parent_ ? parent_->rotation() : 0); }
    void setRotation(float degrees) { localRotation = degrees - (parent_ ? parent_->rotation() : 0); }
    Vec2 right() const { return Vec2{1, 0}.rotated(rotation()); }
    Vec2 up() const { return Vec2{0, 1}.rotated(rotation()); }
    /// Moves along the object's own axes.
    void translate(Vec2 step) { setPosition(position() + step.rotated(rotation())); }
    Transform transform() const;
    /// As `transform`, with the draw offsets of the object and its parents.
    Transform drawnTransform() const;

    /// Showing in the scene: it and all its parents are switched on, and it is no template.
    bool isActive() const { return active_; }
    /// Its own switch, whatever its parents' are.
    bool isActiveSelf() const { return activeSelf_; }
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    /// Ends its routines now and takes it out of the world, with its children, at the end of the frame.
    void remove();
    bool isBeingRemoved() const { return doomed_; }
    /// Removes it, and from now on no look-up finds it and nothing of it starts: for a second copy of a kept object.
    void discard();
    /// Makes it, with the top object that it belongs to, survive scene loads.
    void keep();
    bool isKept() const { return parent_ ? parent_->isKept() : kept_; }

    ObjectRef parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// A direct child, hidden or not.
    ObjectRef child(Name name) const;
    ObjectRef childAt(int index) const;
    /// A child's child and so on: "Body/Hand". The empty path is the object itself.
    ObjectRef descendant(std::string_view path) const;
    /// Visits the object and everything below it, parents first.
    template <class Visit>
    void walk(const Visit& visit) {
        visit(*this);
        for (std::size_t index = 0; index < children_.size(); ++index) children_[index]->walk(visit);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Its first component that is a `Class`, which may be a base class or an interface.
    template <class Class>
    Ref<Class> component() const {
        return Ref<Class>(find(ClassTest::of<Class>()));
    }
    /// The same, looking through the object and then its children, and passing over hidden ones.
    template <class Class>
    Ref<Class> componentInChildren() const {
        return Ref<Class>(findInChildren(ClassTest::of<Class>()));
    }
    template <class Class>
    Ref<Class> componentInParents() const {
        const Ref<Class> own = component<Class>();
        return own || !parent_ ? own : parent_->componentInParents<Class>();
    }
    /// Visits every component that is a `Class`, running or not.
    template <class Class, class Visit>
    void each(const Visit& visit) const {
        for (const auto& component : components_) {
            if (passes(ClassTest::of<Class>(), *component)) visit(static_cast<Class&>(*component));
        }
    }
    /// Adds a component of a registered type.
    template <class Class>
    Class& add() {
        return static_cast<Class&>(add(typeid(Class)));
    }

    /// Calls the method of this name on every component that lists one; answers whether any did.
    bool call(Name method, const Argument& argument = {});
    bool listsCall(Name method) const;

private:
    friend class Population;

    static bool passes(const ClassTest& test, const Component& component);
    Handle find(const ClassTest& test) const;
    Handle findInChildren(const ClassTest& test) const;
    Component& add(const std::type_info& type);

    World& world_;
    Name name_;
    Name tag_ = untagged;
    Object* parent_;
    std::uint64_t age_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dormant_ = false;
    bool discarded_ = false;
    bool doomed_ = false;
    bool kept_ = false;
};

inline float distance(const Object& a, const Object& b) { return distance(a.position(), b.position()); }

}  // namespace engine
