/*
 * Leaves the stage in two steps: a fighter in the trigger hides the HUD and clears the fader flag
 * that was raised at the start, and AnimEnd later shows the black object and loads the scene.
 * Nothing but AnimEnd loads the scene here, so the clip must call it.
 */
#include "game/flow/stage/gate.h"

#include "engine/core/world.h"
#include "game/fighters/fighter.h"
#include "game/poses.h"
#include "game/tags.h"

namespace game {

void Gate::listFields(engine::Fields& fields) {
    fields("scenenumber", scenenumber)("hud", hud)("isboss", isboss)("bossui", bossui);
}

void Gate::listNeeds(engine::Needs& needs) {
    // The reference is only demanded of a boss gate, because onTriggerStay touches it only when
    // isboss is set.
    if (isboss) needs.filled(static_cast<bool>(bossui), "bossui");
}

void Gate::onCreated() {
    black = findByTag(tag::black);
    joy = findByTag(tag::JOY);
}

void Gate::onStart() {
    anim = object().componentInChildren<engine::Animator>();
    anim.raise(pose::fader);
}

void Gate::onFrame() {
    if (!joy) joy = findByTag(tag::JOY);
}

void Gate::onTriggerEnter(engine::Object& other) {
    if (isFighter(other)) fadeOut();
}

void Gate::onTriggerStay(engine::Object& other) {
    if (!isFighter(other)) return;
    fadeOut();
    joy.hide();
    if (isboss) bossui.hide();
}

void Gate::fadeOut() const {
    hud.hide();
    anim.clear(pose::fader);
}

void Gate::AnimEnd() {
    log("Fader Has Ended");
    black.show();
    loadScene(scenenumber);
}

}  // namespace game
