/*
 * Works out an object's place from its chain of parents on every request, and searches its
 * children and components. Changes that others must hear of, such as a new name, tag or switch, or
 * a removal, go through the world's population, which keeps the look-up indexes, hooks and
 * routines in step. Writing those fields directly would bypass that work.
 */
#include "engine/core/object.h"

#include "engine/core/population.h"
#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, Name name, Object* parent, std::uint64_t age)
    : world_(world), name_(name), parent_(parent), age_(age) {}

Object::~Object() = default;

void Object::setName(Name name) { world_.population().relabel(*this, name, tag_); }

void Object::setTag(Name tag) { world_.population().relabel(*this, name_, tag); }

void Object::setPosition(Vec2 position) {
    localPosition = parent_ ? parent_->transform().localPoint(position) : position;
}

Transform Object::transform() const {
    const Transform local = Transform::of(localPosition, localRotation, scale);
    return parent_ ? parent_->transform() * local : local;
}

Transform Object::drawnTransform() const {
    Transform drawn = Transform::of(localPosition, localRotation, scale);
    if (parent_) drawn = parent_->drawnTransform() * drawn;
    // Added after the parent's transform has been applied, so the offset is in world units and is
    // neither turned nor scaled by the parent. The parent's own offset is already in its drawn
    // transform.
    drawn.origin += drawOffset;
    return drawn;
}

void Object::setActive(bool active) {
    // Setting the switch to the value it already has wakes nothing, so no hook runs.
    if (std::exchange(activeSelf_, active) != active) world_.population().wake(*this);
}

void Object::remove() { world_.population().doom(*this); }

void Object::discard() {
    // Marking it doomed comes first: if this is called from a creation hook, `wake` still creates
    // the remaining components of a doomed object, though it is no longer active.
    remove();
    discarded_ = true;
    world_.population().wake(*this);
}

void Object::keep() {
    // Passed up to the top object, because clearing a scene reads the flag only there.
    if (parent_) return parent_->keep();
    kept_ = true;
}

ObjectRef Object::child(Name name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return *child;
    }
    return {};
}

ObjectRef Object::childAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= children_.size()) return {};
    return *children_[static_cast<std::size_t>(index)];
}

ObjectRef Object::descendant(std::string_view path) const {
    if (path.empty()) return this;
    const std::size_t slash = path.find('/');
    const ObjectRef next = child(Name(path.substr(0, slash)));
    // For "Body/Hand" the slash is at 4: "Body" is looked up here and "Hand" by the next call.
    // Without a slash the whole text is one name, and a missing step ends the search with an empty
    // reference.
    return next && slash != std::string_view::npos ? next->descendant(path.substr(slash + 1)) : next;
}

bool Object::passes(const ClassTest& test, const Component& component) {
    return component.type().passes(test, component);
}

Handle Object::find(const ClassTest& test) const {
    for (const auto& component : components_) {
        if (passes(test, *component)) return Handle(component.get());
    }
    return {};
}

Handle Object::findInChildren(const ClassTest& test) const {
    // Tests the object's own switch, not `active_`, so a sleeping tree or a template can be
    // searched too. A switched-off object hides its whole subtree.
    if (!activeSelf_) return {};
    if (const Handle own = find(test)) return own;
    for (const auto& child : children_) {
        if (const Handle found = child->findInChildren(test)) return found;
    }
    return {};
}

Component& Object::add(const std::type_info& type) {
    const ComponentType* registered = world_.registry().find(type);
    assert(registered && "the component is not registered");
    Component& component = world_.population().attach(*this, *registered, registered->make());
    // On an active object the creation and switch-on hooks run before this returns, while
    // `onStart` waits in the queue. On an inactive one they wait until it is shown.
    if (active_) world_.population().wake(*this);
    return component;
}

bool Object::call(Name method, const Argument& argument) {
    bool reached = false;
    // By index: the method may add a component.
    for (std::size_t index = 0; index < components_.size(); ++index) {
        // The call stands left of `||` so that an earlier success does not skip the later
        // components.
        reached = components_[index]->call(method, argument) || reached;
    }
    return reached;
}

bool Object::listsCall(Name method) const {
    return std::any_of(components_.begin(), components_.end(), [&](const auto& component) {
        Calls calls(*component, method, nullptr);
        component->listCalls(calls);
        return calls.found();
    });
}

}  // namespace engine
