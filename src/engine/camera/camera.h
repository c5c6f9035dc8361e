#pragma once

#include "engine/core/component.h"

namespace engine {

/// The eye of the scene, on the object tagged "MainCamera". The view moves that object, and so its children, to where
/// the active `CameraRig` looks. While no rig has a target it shows its own place at its own size.
class Camera final : public Component {
public:
    float size = 5;  ///< Half the height of the view.

    /// Where it was authored; a kept camera returns there with each new scene.
    Vec2 home() const { return home_; }

    void listFields(Fields& fields) override { fields("size", size); }
    void onCreated() override { home_ = object().position(); }

private:
    Vec2 home_;
};

/// Splits the picture's colours towards its edges. Volumes are laid over each other by rising priority, each as
/// strongly as its weight says.
class AberrationVolume final : public Component {
public:
    float intensity = 0;
    float priority = 0;
    float weight = 0;

    void listFields(Fields& fields) override { fields("intensity", intensity)("priority", priority)("weight", weight); }
};

}  // namespace engine
