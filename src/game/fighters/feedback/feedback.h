#pragma once

#include "engine/camera/camera_rig.h"
#include "game/flow/state/level_settings.h"

namespace game {

/// The effects that the clips of fighters and bosses call for by name. Each call starts its own; they overlap freely.
class Feedback : public engine::Component {
public:
    float ShakeDuration = 0.3F;
    float ShakeAmplitude = 0.7F;
    float ShakeFrequency = 10;
    float freezeTime = 0;  ///< Real seconds.
    bool isboss = false;   ///< Hides the banner and the gate until `DeathPlay`.
    engine::ObjectRef vic;
    engine::ObjectRef GateTonext;

    /// Does nothing in the first second, before the rig is known.
    void ShakeScreen() { start(screenShaking()); }
    void ShakeScreenBig() { ShakeScreen(); }
    void Freeze();
    void SlowMo();
    /// A flash of split colours.
    void CAon();
    void StartGhost() { start(Ghost()); }
    void zoomin();
    void vibrate();
    void DeathPlay();
    void victory();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;

private:
    void FindCam();
    void replaceVolume();
    engine::Routine screenShaking();
    engine::Routine Ghost();

    engine::Ref<engine::CameraRig> rig_;  ///< That of the game's mode.
    engine::Ref<LevelSettings> level;
    float camSize = 0;  ///< What a zoom goes in to.
    engine::ObjectRef m_Volume;
};

/// A stronger, slower shake for others to call, on the object named "Checker".
class CameraShaker : public engine::Component {
public:
    float ShakeDuration = 0.3F;
    float ShakeAmplitude = 1.2F;
    float ShakeFrequency = 2;

    /// Does nothing in the first second, before the rig is known.
    void ShakeScreen() { start(screenShaking()); }

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override { callAfter("FindCam", 1); }

private:
    void FindCam();
    engine::Routine screenShaking();

    engine::Ref<engine::CameraRig> rig_;
};

}  // namespace game
