/*
 * Enters the engine's component types in a registry, each as a class paired with a text name. The
 * includes supply the classes that the template arguments name. All of it happens in one function
 * that keeps no state of its own, and the sequence of its calls counts, as the animation pair
 * shows.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline_player.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/registry.h"
#include "engine/figure/figure.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/ghost_trail.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/ui/buttons.h"
#include "engine/ui/graphics.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/touch_controls.h"
#include "engine/video/video_player.h"

namespace engine {

// The names are string literals, so renaming a class leaves its registered name as it was.
void registerEngine(Registry& registry) {
    // Bodies and shapes.
    registry.add<Body>("Body").add<Collider>("Collider");

    // Animation. Timelines come first, so that a boolean which one sets shows in the same frame.
    registry.add<TimelinePlayer>("TimelinePlayer").add<Animator>("Animator");

    // Pictures.
    registry.add<Sprite>("Sprite").add<WorldText>("WorldText").add<GhostTrail>("GhostTrail");

    // Figures.
    registry.add<Figure>("Figure");

    // Cameras.
    registry.add<Camera>("Camera").add<CameraRig>("CameraRig").add<TargetGroup>("TargetGroup");
    registry.add<AberrationVolume>("AberrationVolume");

    // Sound and video.
    registry.add<AudioSource>("AudioSource").add<AudioMixer>("AudioMixer").add<VideoPlayer>("VideoPlayer");

    // Screens.
    registry.add<Canvas>("Canvas").add<Raycaster>("Raycaster").add<ShownFor>("ShownFor").add<Tint>("Tint");
    registry.add<Image>("Image").add<Text>("Text").add<VideoImage>("VideoImage").add<Panel>("Panel");
    registry.add<Button>("Button").add<Toggle>("Toggle").add<Slider>("Slider");
    // Each statement continues on the same registry, so splitting a chain in two keeps the order
    // of registration.
    registry.add<ScreenButton>("ScreenButton").add<ScreenStick>("ScreenStick");
}

}  // namespace engine
