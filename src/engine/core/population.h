#pragma once

#include <array>
#include <deque>
#include <functional>
#include <span>
#include <unordered_map>

#include "engine/core/object_index.h"
#include "engine/core/registry.h"

namespace engine {

/// Owns every object and component, and leads them through their lives: created, switched on, started, stepped,
/// switched off, removed.
class Population {
public:
    enum class Realm { Scene, Template };

    explicit Population(World& world);

    /// A new object, which stays asleep until `wake`. A child belongs to its parent's realm.
    Object& makeTop(Name name, Realm realm);
    Object& makeChild(Name name, Object& parent);
    Component& attach(Object& object, const ComponentType& type, std::unique_ptr<Component> component);
    /// A sleeping copy of a whole tree, whose references into the tree lead into the copy.
    Object& copy(const Object& source);
    /// Sets the switches of a sleeping object and of its components, without any hook running.
    static void preset(Object& object, bool active) { object.activeSelf_ = active; }
    static void preset(Component& component, bool enabled) { component.enabled_ = enabled; }

    /// Brings these trees in line with their switches. All that show are created before any is switched on.
    void wake(std::span<Object* const> tops);
    void wake(Object& top);
    void syncSwitch(Component& component);
    void relabel(Object& object, Name name, Name tag);

    void runPendingStarts();
    void runStep(Step step, void (Component::*hook)());
    /// Visits the components that take a step, whether they are running or not.
    void eachTaking(Step step, const std::function<void(Component&)>& visit) const;
    void eachRunning(const ClassTest& test, const std::function<void(Component&)>& visit) const;

    void doom(Object& object);
    void removeDoomed();
    /// Removes every top object of the scene now, or all but the kept ones, and whatever their parting hooks create.
    void clearScene(bool keptToo);

    /// Objects and components together.
    std::size_t size() const { return slots_.size() - freeSlots_.size(); }
    std::vector<Object*> sceneTops() const;
    static bool isTemplate(const Object& object) { return object.dormant_; }
    const ObjectIndex& byTag() const { return byTag_; }
    const ObjectIndex& byName() const { return byName_; }

private:
    using Copies = std::unordered_map<const Entity*, Entity*>;

    /// What a change of switches has reached.
    struct Reached {
        std::vector<Ref<Component>> components;
        std::vector<const Object*> hidden;
    };

    void enroll(Entity& entity);
    void strikeOff(Entity& entity);
    void copyInto(Object& copy, const Object& source, Copies& copies);
    void refreshActivity(Object& object, Reached& reached);
    void setListed(Object& object, bool listed);
    void destroy(Object& object);

    World& world_;
    std::deque<Slot> slots_;
    std::vector<Slot*> freeSlots_;
    std::vector<std::unique_ptr<Object>> scene_;
    std::vector<std::unique_ptr<Object>> templates_;
    std::uint64_t nextAge_ = 1;

    ObjectIndex byTag_;
    ObjectIndex byName_;
    std::vector<std::vector<Component*>> byType_;
    std::array<std::vector<std::size_t>, stepCount> typesTaking_;

    std::deque<Ref<Component>> pendingStarts_;
    std::vector<ObjectRef> doomed_;
    bool clearing_ = false;
};

}  // namespace engine
