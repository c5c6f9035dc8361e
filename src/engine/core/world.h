#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace engine {

class Assets;
class BoolStore;
class DelayedCalls;
class Files;
class Host;
class Input;
class Mixer;
class Physics;
class Population;
class Preferences;
class Registry;
class SceneBuilder;
class Scheduler;
class Tweens;
class Ui;
class View;

/// One running game: its objects, its clock and the services that components use. It needs no screen.
class World {
public:
    /// What a world stands on. All of it must outlive the world.
    struct Setup {
        const Registry& registry;
        Assets& assets;
        Files& userFiles;
        Host& host;
        Log& log;
        std::uint64_t seed = 1;
    };

    explicit World(const Setup& setup);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Switches every component off and saves the stores.
    ~World();

    /// Runs one frame that took `realSeconds`.
    void frame(float realSeconds);

    // Look-ups see active objects only, the oldest first.
    ObjectRef findByTag(Name tag) const;
    ObjectRef findByName(Name name) const;
    std::vector<ObjectRef> findAllByTag(Name tag) const;
    /// Visits every running component that is a `Class`, by type and then by age.
    template <class Class, class Visit>
    void each(const Visit& visit) const {
        eachOf(ClassTest::of<Class>(), [&visit](Component& some) { visit(static_cast<Class&>(some)); });
    }

    /// A copy of a template, named "name(Clone)". An empty template gives nothing.
    ObjectRef create(ObjectRef source);
    ObjectRef create(ObjectRef source, Vec2 position, float rotation = 0);
    Object& createEmpty(Name name, ObjectRef parent = {});
    /// The template that assets/game.yaml lists under this name; every caller gets the same one.
    Template resource(Name name);
    /// The template at this path below assets/templates.
    Template templateAt(Name path);

    /// Asks for a scene to be loaded at the end of the frame. If there is no such scene, warns and loads nothing.
    /// Components ask through `Component::loadScene`, which names their kind as `askedBy`.
    void loadScene(int index, const ComponentType* askedBy = nullptr);
    /// By its name ("main_menu" for scenes/00_main_menu.yaml) or the path of its file.
    void loadScene(std::string_view name, const ComponentType* askedBy = nullptr);
    bool hasScene(int index) const;
    /// -1 before the first scene and in a scene without a number.
    int sceneIndex() const { return scene_.index; }
    /// The kind of component that asked for the scene that is loaded, or none if the host or a tool did. It tells
    /// playtest whether a scene was left through its own exit or some other way.
    const ComponentType* sceneAskedBy() const { return scene_.askedBy; }
    /// Counts the loads, so that loading the same scene again can be told apart.
    int sceneLoads() const { return sceneLoads_; }
    /// The last frame ended with a load: nothing of the new scene has started, so it is not fit to be drawn.
    bool sceneIsFresh() const { return loadFrame_ == clock_.frame(); }
    /// Carries out removals and a requested load now. `frame` ends with this.
    void settle();

    void quit() { quitting_ = true; }
    bool isQuitting() const { return quitting_; }
    /// Writes what has changed in the stores.
    void saveStores();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Log& log() const { return setup_.log; }
    Host& host() const { return setup_.host; }
    Assets& assets() const { return setup_.assets; }
    Files& userFiles() const { return setup_.userFiles; }
    const Registry& registry() const { return setup_.registry; }

    Input& input() const;
    Physics& physics() const;
    View& view() const;
    Ui& ui() const;
    Mixer& mixer() const;
    Preferences& preferences() const;
    BoolStore& boolStore() const;

    // The engine's own machinery.
    Population& population() const;
    Scheduler& scheduler() const;
    DelayedCalls& delayedCalls() const;
    Tweens& tweens() const;
    SceneBuilder& builder() const;

private:
    struct Services;
    struct Scene {
        int index = -1;
        std::string file;
        const ComponentType* askedBy = nullptr;
    };

    void eachOf(const ClassTest& test, const std::function<void(Component&)>& visit) const;
    void enter(const Scene& scene);

    Setup setup_;
    Clock clock_;
    Random random_;
    std::unique_ptr<Services> services_;
    Scene scene_;
    std::optional<Scene> requested_;
    int sceneLoads_ = 0;
    std::uint64_t loadFrame_ = 0;
    bool quitting_ = false;
};

}  // namespace engine
