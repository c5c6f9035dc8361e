/*
 * Owns the object trees and decides when each component hook runs. New objects are inactive until
 * `wake` works out what shows, creates the components and then switches them on; a first switch-on
 * queues a start, which runs before the next step hook. `doom` marks a tree and ends its routines,
 * and `removeDoomed` later switches it off, unlists it and frees it. The lists by type hold raw
 * pointers, so they must be purged before anything is freed.
 */
#include "engine/core/population.h"

#include <utility>

#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace engine {

// The lists are sized and filled once, so every component type must be registered before this
// runs.
Population::Population(World& world) : world_(world), byType_(world.registry().types().size()) {
    for (const auto& type : world.registry().types()) {
        for (std::size_t step = 0; step < stepCount; ++step) {
            if (type->takesStep[step]) typesTaking_[step].push_back(type->index);
        }
    }
}

void Population::enroll(Entity& entity) {
    // A deque does not move its elements when it grows at the end, so pointers to slots stay
    // valid.
    if (freeSlots_.empty()) freeSlots_.push_back(&slots_.emplace_back());
    entity.slot_ = freeSlots_.back();
    entity.slot_->tenant = &entity;
    freeSlots_.pop_back();
}

// Raising the generation, say from 3 to 4, tells the slot's next tenant from the one that left.
void Population::strikeOff(Entity& entity) {
    *entity.slot_ = {nullptr, entity.slot_->generation + 1};
    freeSlots_.push_back(std::exchange(entity.slot_, nullptr));
}

Object& Population::makeTop(Name name, Realm realm) {
    auto& tops = realm == Realm::Scene ? scene_ : templates_;
    Object& object = *tops.emplace_back(std::make_unique<Object>(world_, name, nullptr, nextAge_++));
    object.dormant_ = realm == Realm::Template;
    enroll(object);
    // A top object made by a parting hook during `clearScene` joins the doomed list at once, so
    // the same clearing removes it.
    if (clearing_ && !object.dormant_) object.discard();
    return object;
}

Object& Population::makeChild(Name name, Object& parent) {
    Object& object = *parent.children_.emplace_back(std::make_unique<Object>(world_, name, &parent, nextAge_++));
    object.dormant_ = parent.dormant_;
    // A child added to a doomed parent is freed with it. Without the mark, `removeDoomed` would
    // leave its components in the type lists as dangling pointers.
    object.doomed_ = parent.doomed_;
    enroll(object);
    return object;
}

Component& Population::attach(Object& object, const ComponentType& type, std::unique_ptr<Component> component) {
    component->object_ = &object;
    component->type_ = &type;
    enroll(*component);
    // Components of templates stay out of the type lists, so no step or visit reaches them.
    if (!object.dormant_) byType_[type.index].push_back(component.get());
    return *object.components_.emplace_back(std::move(component));
}

void Population::wake(Object& top) { wake(std::array{&top}); }

void Population::wake(std::span<Object* const> tops) {
    Reached reached;
    for (Object* top : tops) refreshActivity(*top, reached);
    // An ending routine runs game code, so the trees are put right first.
    for (const Object* object : reached.hidden) world_.scheduler().endAll(*object);
    // A hook may hide what has not had its turn yet, so each component is tested when its turn comes.
    for (const Ref<Component>& component : reached.components) {
        const Object& object = component->object();
        // The flag is set before the hook, so a nested `wake` cannot create the component twice.
        // The doomed case covers an object that discards itself in its first component's hook: the
        // others are still created.
        if ((object.active_ || object.doomed_) && !std::exchange(component->created_, true)) component->onCreated();
    }
    // A separate loop, so that a component being switched on finds the others in these trees
    // already created.
    for (const Ref<Component>& component : reached.components) syncSwitch(*component);
}

void Population::refreshActivity(Object& object, Reached& reached) {
    // Parents are refreshed before their children, so the parent's `active_` is already up to date
    // here.
    const bool active =
        object.activeSelf_ && !object.dormant_ && !object.discarded_ && (!object.parent_ || object.parent_->active_);
    if (active != object.active_) {
        object.active_ = active;
        setListed(object, active);
        if (!active) reached.hidden.push_back(&object);
    } else if (!active) {
        // A subtree that was and stays inactive has nothing to update. One that stays active is
        // still walked, since a new component or child may be waiting below.
        return;
    }
    for (const auto& component : object.components_) reached.components.emplace_back(*component);
    for (const auto& child : object.children_) refreshActivity(*child, reached);
}

void Population::setListed(Object& object, bool listed) {
    if (listed) {
        byTag_.insert(object.tag_, object);
        byName_.insert(object.name_, object);
    } else {
        byTag_.erase(object.tag_, object);
        byName_.erase(object.name_, object);
    }
}

void Population::relabel(Object& object, Name name, Name tag) {
    // Taken out under the old labels first; once they change, the old entries could no longer be
    // found.
    if (object.active_) setListed(object, false);
    object.name_ = name;
    object.tag_ = tag;
    if (object.active_) setListed(object, true);
}

void Population::syncSwitch(Component& component) {
    const bool running = component.enabled_ && component.created_ && component.object().active_;
    // `running_` changes before either hook, so a hook that flips a switch again sees the current
    // state.
    if (std::exchange(component.running_, running) == running) return;
    if (!running) return component.onSwitchedOff();
    // Switching off and on before the start can queue a component twice; `started_` lets only one
    // entry take effect.
    if (!component.started_) pendingStarts_.emplace_back(component);
    component.onSwitchedOn();
}

void Population::runPendingStarts() {
    while (!pendingStarts_.empty()) {
        const Ref<Component> component = pendingStarts_.front();
        // Popped before the hook, which may queue more; the loop runs those too.
        pendingStarts_.pop_front();
        // A component that is off at its turn is dropped without being marked started, so its next
        // switch-on queues it again.
        if (component && component->running_ && !std::exchange(component->started_, true)) component->onStart();
    }
}

void Population::runStep(Step step, void (Component::*hook)()) {
    runPendingStarts();
    for (const std::size_t type : typesTaking_[static_cast<std::size_t>(step)]) {
        // By index: a step may create more of its own type.
        for (std::size_t index = 0; index < byType_[type].size(); ++index) {
            Component& component = *byType_[type][index];
            if (!component.running_) continue;
            (component.*hook)();
            // Whatever this hook switched on is started before the next component takes its step.
            if (!pendingStarts_.empty()) runPendingStarts();
        }
    }
}

void Population::eachTaking(Step step, const std::function<void(Component&)>& visit) const {
    for (const std::size_t type : typesTaking_[static_cast<std::size_t>(step)]) {
        for (std::size_t index = 0; index < byType_[type].size(); ++index) visit(*byType_[type][index]);
    }
}

void Population::eachRunning(const ClassTest& test, const std::function<void(Component&)>& visit) const {
    for (const std::vector<Component*>& components : byType_) {
        // A list holds components of one registered type, so testing its first answers for all.
        if (components.empty() || !components[0]->type().passes(test, *components[0])) continue;
        for (std::size_t index = 0; index < components.size(); ++index) {
            if (components[index]->running_) visit(*components[index]);
        }
    }
}

void Population::doom(Object& object) {
    if (object.doomed_ || object.dormant_) return;
    doomed_.emplace_back(object);
    object.walk([this](Object& some) {
        some.doomed_ = true;
        world_.scheduler().endAll(some);
    });
}

void Population::clearScene(bool keptToo) {
    clearing_ = true;
    // Iterates over a copy, because dooming ends routines, whose code may add top objects.
    for (Object* top : sceneTops()) {
        if (keptToo || !top->kept_) doom(*top);
    }
    removeDoomed();
    clearing_ = false;
}

void Population::removeDoomed() {
    if (doomed_.empty()) return;
    // All are switched off before any is freed, so a parting hook can still read the others. It may doom more.
    for (std::size_t index = 0; index < doomed_.size(); ++index) doomed_[index]->discard();
    for (std::vector<Component*>& components : byType_) {
        // Reads each component's object, so it has to run before the trees are destroyed.
        std::erase_if(components, [](const Component* component) { return component->object().doomed_; });
    }
    for (const ObjectRef& object : std::exchange(doomed_, {})) {
        if (object) destroy(*object);
    }
}

void Population::destroy(Object& object) {
    // Slots are given back while the whole tree still exists; erasing the owner below frees it.
    object.walk([this](Object& some) {
        for (const auto& component : some.components_) strikeOff(*component);
        strikeOff(some);
    });
    // Templates are never doomed, so an object without a parent is in `scene_`.
    auto& siblings = object.parent_ ? object.parent_->children_ : scene_;
    siblings.erase(
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& some) { return some.get() == &object; }));
}

std::vector<Object*> Population::sceneTops() const {
    std::vector<Object*> tops;
    tops.reserve(scene_.size());
    for (const auto& top : scene_) tops.push_back(top.get());
    return tops;
}

}  // namespace engine
