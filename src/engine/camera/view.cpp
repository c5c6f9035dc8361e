/*
 * Works out what the picture shows, how strongly its colours split, and which components have come
 * into or gone out of sight. `update` moves the camera first, because visibility is judged by the
 * `steadyRect_` set there. `rect_` also carries the rig's noise, so a shake alone makes nothing
 * appear or vanish.
 */
#include "engine/camera/view.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/population.h"
#include "engine/core/world.h"

namespace engine {
namespace {

/// What counts as an object's picture, from its position: about a standing figure.
constexpr Rect figureExtent{{-1, 0}, {1, 3.3F}};

}  // namespace

View::View(World& world) : world_(world), rect_(Shot().rect()), steadyRect_(rect_) {}

void View::update() {
    moveCamera();
    blendVolumes();
    reportVisibility();
}

void View::moveCamera() {
    const ObjectRef eye = world_.findByTag("MainCamera");
    const Ref<Camera> camera = eye.component<Camera>();
    if (sceneLoads_ != world_.sceneLoads()) {
        sceneLoads_ = world_.sceneLoads();
        // The place held from the last scene is given up: until a rig finds a target, the camera's
        // own place counts again.
        filmed_ = false;
        world_.each<CameraRig>([](CameraRig& rig) { rig.cut(); });
        if (camera && eye->isKept()) eye->setPosition(camera->home());
    }

    std::optional<Shot> shot;
    world_.each<CameraRig>([&](CameraRig& rig) {
        // The first rig to give a shot wins. Those after it are cut, so that one which takes over
        // later starts on its target and does not trail in from an old place.
        if (shot) return rig.cut();
        shot = rig.film(world_.clock().frameTime());
        if (shot) rect_ = rig.shaken().rect();
    });

    if (shot) {
        filmed_ = true;
        steadyRect_ = shot->rect();
        if (eye) eye->setPosition(shot->centre);
        return;
    }
    // A camera whose targets have fallen stays on the place where they fell.
    if (!filmed_) steadyRect_ = (camera ? Shot{eye->position(), camera->size} : Shot()).rect();
    rect_ = steadyRect_;
}

void View::blendVolumes() {
    std::vector<const AberrationVolume*> volumes;
    world_.each<AberrationVolume>([&](const AberrationVolume& volume) {
        if (volume.weight > 0) volumes.push_back(&volume);
    });
    std::ranges::stable_sort(volumes, {}, &AberrationVolume::priority);
    aberration_ = 0;
    for (const AberrationVolume* volume : volumes) {
        // Each volume is mixed over the result of those below it. An intensity of 0.4 at weight
        // 0.5 gives 0.2, and one of 1 at weight 0.25 on top of that gives 0.4.
        aberration_ = mix(aberration_, volume->intensity, std::min(volume->weight, 1.F));
    }
}

void View::reportVisibility() {
    // Widening the view by the figure's extent lets a test of the position alone tell whether the
    // figure overlaps the picture. A view from -5 to 5 in height accepts positions from -8.3 to 5,
    // since a figure reaches 3.3 up from its feet.
    const Rect seen{steadyRect_.min - figureExtent.max, steadyRect_.max - figureExtent.min};
    wasVisible_.swap(visible_);
    visible_.clear();
    world_.population().eachTaking(Step::Visibility, [&](Component& some) {
        if (some.object().isActive() && seen.contains(some.object().position())) visible_.emplace_back(some);
    });
    if (visible_ == wasVisible_) return;
    for (const Ref<Component>& some : wasVisible_) {
        // A component may have gone since the last update; its reference is then empty and there
        // is nothing to call.
        if (some && std::ranges::count(visible_, some) == 0) some->onInvisible();
    }
    for (const Ref<Component>& some : visible_) {
        if (std::ranges::count(wasVisible_, some) == 0) some->onVisible();
    }
}

}  // namespace engine
