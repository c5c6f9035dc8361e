#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/specials/held_special.h"
#include "game/specials/side.h"

namespace game {

/// The blow of a special's effect. It reaches every street enemy in the scene, but no boss and no ranged enemy.
class Specials_Damage : public engine::Component {
public:
    void Fire() const;

    void listCalls(engine::Calls& calls) override { calls("Fire", &Specials_Damage::Fire); }
};

struct Specials_Damage2 : Specials_Damage {};

/// The cues of an effect's clip: its explosion, and its end, which spends the fighter's special.
class EffectTimer : public engine::Component {
public:
    engine::ObjectRef exploder;
    engine::ObjectRef special;  ///< What `destroy` removes.

    void gotime() const;
    void destroy() const;

    void listFields(engine::Fields& fields) override { fields("exploder", exploder)("special", special); }
    void listCalls(engine::Calls& calls) override;
    void onStart() override;

protected:
    explicit EffectTimer(const Side& side) : side_(side) {}

    void findHolder();

private:
    Side side_;
    engine::AnimatorRef explosion;
    engine::Ref<pickupManager> pkm;
};

struct Specials_Timer : EffectTimer {
    Specials_Timer() : EffectTimer(firstSide) {}
};

struct Specials_Timer1 : EffectTimer {
    Specials_Timer1() : EffectTimer(secondSide) {}
};

/// Also has a sound to cue, and keeps looking for its fighter.
class Specials_Timer2 : public Specials_Timer1 {
public:
    engine::Ref<engine::AudioSource> Myaudio;
    engine::SoundClip clip;

    void sound() const;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onFrame() override { findHolder(); }
};

}  // namespace game
