#include "game/specials/effect_events.h"

#include "engine/core/world.h"
#include "game/enemies/street/street_health.h"
#include "game/poses.h"
#include "game/specials/props/breakable.h"

namespace game {

void Specials_Damage::Fire() const {
    for (const engine::ObjectRef& target : world().findAllByTag(tag::Enemy)) {
        if (const auto enemy = target.component<aiHealthManager>()) {
            enemy->SpecialAttack();
        } else if (const auto prop = target.component<Breakable>()) {
            prop->BasicAttackDamage();
        }
    }
}

void EffectTimer::listCalls(engine::Calls& calls) {
    calls("gotime", &EffectTimer::gotime)("destroy", &EffectTimer::destroy);
}

void EffectTimer::onStart() {
    explosion = exploder.componentInChildren<engine::Animator>();
    findHolder();
}

void EffectTimer::findHolder() {
    if (!pkm) pkm = pickupManager::find(world(), side_.tag);
}

void EffectTimer::gotime() const { explosion.raise(pose::Explode); }

void EffectTimer::destroy() const {
    if (pkm) pkm->currentState = PUSTATE::NONE;
    special.remove();
}

void Specials_Timer2::listFields(engine::Fields& fields) {
    EffectTimer::listFields(fields);
    fields("Myaudio", Myaudio)("clip", clip);
}

void Specials_Timer2::listCalls(engine::Calls& calls) {
    EffectTimer::listCalls(calls);
    calls("sound", &Specials_Timer2::sound);
}

void Specials_Timer2::sound() const {
    if (Myaudio) Myaudio->playOneShot(clip);
}

}  // namespace game
