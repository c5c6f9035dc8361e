/*
 * Runs the camera, time, colour and haptic effects that are started by name or from other
 * components. Most effects are short routines or tweens that put back what they changed, so they
 * need no call to end them. The shakes work on a camera rig that `FindCam` looks up one second
 * after the start, while the time effects go through `bendTime`. `CameraShaker` is a smaller
 * sibling with a rig reference and shake settings of its own.
 */
#include "game/fighters/feedback/feedback.h"

#include "engine/camera/camera.h"
#include "engine/core/host.h"
#include "engine/core/tween.h"
#include "engine/render/ghost_trail.h"
#include "game/fighters/feedback/time_bend.h"
#include "game/flow/state/camera_rigs.h"
#include "game/flow/state/victory.h"
#include "game/tags.h"

namespace game {

using engine::CameraRig;

void Feedback::listFields(engine::Fields& fields) {
    fields("ShakeDuration", ShakeDuration)("ShakeAmplitude", ShakeAmplitude)("ShakeFrequency", ShakeFrequency);
    fields("freezeTime", freezeTime)("isboss", isboss)("vic", vic)("GateTonext", GateTonext);
}

void Feedback::listCalls(engine::Calls& calls) {
    calls("ShakeScreen", &Feedback::ShakeScreen)("ShakeScreenBig", &Feedback::ShakeScreenBig);
    calls("Freeze", &Feedback::Freeze)("SlowMo", &Feedback::SlowMo)("CAon", &Feedback::CAon);
    calls("StartGhost", &Feedback::StartGhost)("zoomin", &Feedback::zoomin)("vibrate", &Feedback::vibrate);
    // `onStart` asks for `FindCam` by this string, so the entry has to stay although the method is
    // private.
    calls("DeathPlay", &Feedback::DeathPlay)("victory", &Feedback::victory)("FindCam", &Feedback::FindCam);
}

void Feedback::onStart() {
    callAfter("FindCam", 1);
    level = LevelSettings::find(world());
    if (const auto gm = GameManager::find(world()); gm && level) {
        // A zoom goes half a unit closer than the resting lens of the mode: a level with `camSize`
        // 5 gives 4.5 for a single player.
        camSize = (gm->isSinglePlayer ? level->camSize : level->minortho) - 0.5F;
    }
    if (!isboss) return;
    vic.hide();
    GateTonext.hide();
}

void Feedback::FindCam() {
    // `zoomin` may have found the rig already, in which case it is kept.
    if (!rig_) rig_ = findModeRig(world());
    if (rig_) rig_->setNoise(1, 1);
    replaceVolume();
}

void Feedback::Freeze() { start(bendTime(world(), 0, freezeTime)); }

// At 0.6 of full speed, 0.4 real seconds let 0.24 seconds of game time pass.
void Feedback::SlowMo() { start(bendTime(world(), 0.6F, 0.4F)); }

void Feedback::vibrate() { world().host().hapticTap(engine::Tap::Heavy); }

void Feedback::DeathPlay() { start(victorySequence(world(), vic, GateTonext, engine::seconds(1))); }

void Feedback::victory() { findByTag(tag::Victory).show(); }

void Feedback::CAon() {
    replaceVolume();
    // The setter holds this flash's own volume and not the member, so an older tween cannot write
    // to the volume of a newer flash.
    const auto setWeight = [volume = m_Volume.component<engine::AberrationVolume>()](float weight) {
        if (volume) volume->weight = weight;
    };
    // The weight climbs from 0 to 1 in 0.1 seconds, and then the volume is removed at full
    // strength, with no fade back.
    play(engine::Tween().to([] { return 0.F; }, setWeight, 1, 0.1F).then([volume = m_Volume] { volume.remove(); }));
}

/// The volume is a child, so that a flash cannot outlast its owner.
void Feedback::replaceVolume() {
    m_Volume.remove();
    m_Volume = world().createEmpty("Aberration", object());
    m_Volume->layer = object().layer;
    auto& volume = m_Volume->add<engine::AberrationVolume>();
    volume.intensity = 0.4F;
    volume.priority = 100;
}

void Feedback::zoomin() {
    // Looked up here as well, so that a zoom need not wait for `FindCam`.
    rig_ = findModeRig(world());
    if (!rig_ || !level) return;
    const bool onePlayer = GameManager::find(world())->isSinglePlayer;
    // One pair of tween steps serves both modes: this picks which lens field of the rig they read
    // and write.
    float CameraRig::*const lens = onePlayer ? &CameraRig::size : &CameraRig::minSize;
    const float rest = onePlayer ? level->camSize : level->minortho;
    const auto get = [rig = rig_, lens] { return rig ? (*rig).*lens : 0; };
    const auto set = [rig = rig_, lens](float size) {
        if (rig) (*rig).*lens = size;
    };
    // The way back ends at the level's resting value and not at the size found on starting, so a
    // zoom begun during another still settles there.
    play(engine::Tween().to(get, set, camSize, 0.4F).to(get, set, rest, 0.4F));
}

engine::Routine Feedback::screenShaking() {
    if (!rig_) co_return;
    rig_->setNoise(ShakeAmplitude, ShakeFrequency);
    // The rig outlives the stage: it must not go on shaking because the owner has left.
    const engine::Finally calm([rig = rig_] {
        if (rig) rig->setNoise(1, 1);
    });
    co_await engine::seconds(ShakeDuration);
}

engine::Routine Feedback::Ghost() {
    const auto ghost = sibling<engine::GhostTrail>();
    ghost.switchOn();
    // Real seconds, so a freeze or slow motion does not stretch the trail.
    co_await engine::realSeconds(1);
    ghost.switchOff();
}

void CameraShaker::listFields(engine::Fields& fields) {
    fields("ShakeDuration", ShakeDuration)("ShakeAmplitude", ShakeAmplitude)("ShakeFrequency", ShakeFrequency);
}

void CameraShaker::listCalls(engine::Calls& calls) {
    calls("ShakeScreen", &CameraShaker::ShakeScreen)("FindCam", &CameraShaker::FindCam);
}

void CameraShaker::FindCam() {
    const auto gm = GameManager::find(world());
    // Without a game manager it falls back on the rig of the mode, as in single player.
    rig_ = gm && gm->isMultiplayer ? findByTag(tag::Cameras).component<CameraRig>() : findModeRig(world());
}

/// Quirk: it leaves the camera dead still, until a `Feedback` sets the noise again.
engine::Routine CameraShaker::screenShaking() {
    if (!rig_) co_return;
    rig_->setNoise(ShakeAmplitude, ShakeFrequency);
    co_await engine::seconds(ShakeDuration);
    // The rig is checked again because it may have gone during the wait.
    if (rig_) rig_->amplitudeGain = 0;
}

}  // namespace game
