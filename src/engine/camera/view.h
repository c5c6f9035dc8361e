#pragma once

#include <vector>

#include "engine/core/component.h"

namespace engine {

/// The part of the world that is on screen, always 16:9.
class View {
public:
    explicit View(World& world);

    /// What to draw, shake included.
    const Rect& rect() const { return rect_; }
    /// The same without shake, for everything that bears on play.
    const Rect& steadyRect() const { return steadyRect_; }
    /// (0, 0) is the bottom left corner of the screen and (1, 1) the top right.
    Vec2 viewportToWorld(Vec2 point) const { return steadyRect_.min + steadyRect_.size() * point; }
    /// The strength of the chromatic aberration; 0 is none.
    float aberration() const { return aberration_; }

    /// Moves the camera, then tells components that their objects have come into view or left it.
    void update();

private:
    void moveCamera();
    void blendVolumes();
    void reportVisibility();

    World& world_;
    Rect rect_;
    Rect steadyRect_;
    float aberration_ = 0;
    int sceneLoads_ = 0;
    bool filmed_ = false;  ///< A rig has had the camera in this scene.
    std::vector<Ref<Component>> visible_;
    std::vector<Ref<Component>> wasVisible_;
};

}  // namespace engine
