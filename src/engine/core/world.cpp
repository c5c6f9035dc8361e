/*
 * Ties the services of one game together and fixes the order of a frame: input and sound, physics
 * steps, the frame hooks, delayed calls, routines and tweens, the animation and late hooks, then
 * view, interface and stores. Removals and scene changes are put off until `settle`; a request for
 * a scene is merely noted until then. New objects are first put together and then woken through
 * the population.
 */
#include "engine/core/world.h"

#include "engine/audio/mixer.h"
#include "engine/camera/view.h"
#include "engine/core/delayed_calls.h"
#include "engine/core/population.h"
#include "engine/core/scheduler.h"
#include "engine/core/tween.h"
#include "engine/data/assets.h"
#include "engine/data/scene_builder.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/storage/bool_store.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui.h"

namespace engine {

// Members are built in this order and destroyed in reverse. The population therefore outlives the
// scheduler, whose routines may still run the destructors of their locals as they go.
struct World::Services {
    explicit Services(World& world)
        : population(world),
          scheduler(world.clock()),
          delayedCalls(world.clock()),
          builder(world),
          physics(world),
          view(world),
          ui(world),
          preferences(world.userFiles(), world.log()),
          boolStore(world.userFiles(), world.log()) {}

    Population population;
    Scheduler scheduler;
    DelayedCalls delayedCalls;
    Tweens tweens;
    SceneBuilder builder;
    Input input;
    Physics physics;
    View view;
    Ui ui;
    Mixer mixer;
    Preferences preferences;
    BoolStore boolStore;
};

// The clock is declared before `services_`, so it is ready when `Services` asks for it. The
// accessors for services work only once all of them are built, so no service may reach for another
// through the world in its constructor.
World::World(const Setup& setup) : setup_(setup), random_(setup.seed), services_(std::make_unique<Services>(*this)) {}

World::~World() {
    // Clearing comes before saving, so that what components store as they are switched off is
    // still written.
    population().clearScene(true);
    saveStores();
}

void World::frame(float realSeconds) {
    clock_.beginFrame(realSeconds);
    input().beginFrame(clock_.realFrameTime());
    mixer().advance(clock_.realFrameTime());

    // A frame may hold several physics steps or none, depending on how much time the clock has
    // gathered.
    while (clock_.takePhysicsStep()) {
        population().runStep(Step::Physics, &Component::onPhysicsStep);
        physics().step();
    }

    population().runStep(Step::Frame, &Component::onFrame);

    delayedCalls().makeDue();
    scheduler().resumeDue();
    // Tweens follow game time, whereas input, sound and the stores above and below are given real
    // time.
    tweens().advance(clock_.frameTime());

    population().runStep(Step::Animate, &Component::onAnimate);
    population().runStep(Step::Late, &Component::onLateFrame);
    physics().blend(clock_.physicsBlend());
    view().update();

    ui().update();

    preferences().update(clock_.realFrameTime());
    boolStore().update(clock_.realFrameTime());
    settle();
}

void World::settle() {
    population().removeDoomed();
    // The request is emptied before the scene is entered. One made while the old scene is cleared
    // or the new one wakes thus survives until the next `settle`.
    if (const std::optional<Scene> scene = std::exchange(requested_, {})) enter(*scene);
}

void World::enter(const Scene& scene) {
    population().clearScene(false);
    saveStores();

    // Set before anything wakes, so that components of the new scene already see its index and
    // load count.
    scene_ = scene;
    ++sceneLoads_;
    loadFrame_ = clock_.frame();
    population().wake(builder().buildScene(scene.file));
    population().removeDoomed();
}

void World::saveStores() {
    preferences().save();
    boolStore().save();
}

bool World::hasScene(int index) const { return assets().catalog().scenes.contains(index); }

void World::loadScene(int index, const ComponentType* askedBy) {
    if (!hasScene(index)) return log().warn(join("There is no scene ", index));
    // A later request in the same frame replaces an earlier one.
    requested_ = Scene{index, assets().catalog().scenes.at(index), askedBy};
}

void World::loadScene(std::string_view name, const ComponentType* askedBy) {
    for (const auto& [index, file] : assets().catalog().scenes) {
        // The cut falls after the first underscore: "scenes/00_main_menu.yaml" leaves
        // "main_menu.yaml", which matches the name "main_menu".
        if (file == name || file.substr(file.find('_') + 1) == join(name, ".yaml")) return loadScene(index, askedBy);
    }
    // A file outside the catalog is accepted by its path if it parses to a map. It has no number,
    // hence the index -1.
    if (!name.ends_with(".yaml") || !assets().document(std::string(name)).isMap()) {
        return log().warn(join("There is no scene ", name));
    }
    requested_ = Scene{-1, std::string(name), askedBy};
}

ObjectRef World::findByTag(Name tag) const { return population().byTag().first(tag); }

ObjectRef World::findByName(Name name) const { return population().byName().first(name); }

std::vector<ObjectRef> World::findAllByTag(Name tag) const { return population().byTag().all(tag); }

void World::eachOf(const ClassTest& test, const std::function<void(Component&)>& visit) const {
    population().eachRunning(test, visit);
}

ObjectRef World::create(ObjectRef source) {
    return source ? create(source, source->position(), source->rotation()) : ObjectRef();
}

ObjectRef World::create(ObjectRef source, Vec2 position, float rotation) {
    if (!source) return {};
    // Several times what the busiest scene holds: only a template that keeps making itself gets here.
    constexpr std::size_t mostThings = 20'000;
    // Refusing gives the caller an empty reference, on which calls with a dot do nothing.
    if (population().size() > mostThings) {
        log().warn("The world is full: something creates objects without end");
        return {};
    }
    Object& copy = population().copy(*source);
    // Placed before it is woken, so that whatever runs on waking finds the copy where it belongs.
    copy.localPosition = position;
    copy.localRotation = rotation;
    population().wake(copy);
    return copy;
}

Object& World::createEmpty(Name name, ObjectRef parent) {
    // An empty parent, or one that has been removed, puts the object at the top of the scene.
    Object& object =
        parent ? population().makeChild(name, *parent) : population().makeTop(name, Population::Realm::Scene);
    population().wake(object);
    return object;
}

Template World::resource(Name name) {
    // The first entry with this name wins; an unlisted name gives an empty template.
    for (const Catalog::Resource& resource : assets().catalog().resources) {
        if (resource.name == name) return templateAt(resource.path);
    }
    return {};
}

Template World::templateAt(Name path) { return builder().templateAt(path); }

// These can be const and still hand out services that may be changed, because constness does not
// pass through the pointer.
Input& World::input() const { return services_->input; }
Physics& World::physics() const { return services_->physics; }
View& World::view() const { return services_->view; }
Ui& World::ui() const { return services_->ui; }
Mixer& World::mixer() const { return services_->mixer; }
Preferences& World::preferences() const { return services_->preferences; }
BoolStore& World::boolStore() const { return services_->boolStore; }
Population& World::population() const { return services_->population; }
Scheduler& World::scheduler() const { return services_->scheduler; }
DelayedCalls& World::delayedCalls() const { return services_->delayedCalls; }
Tweens& World::tweens() const { return services_->tweens; }
SceneBuilder& World::builder() const { return services_->builder; }

}  // namespace engine
