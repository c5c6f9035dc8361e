/*
 * Two trigger effects on sprite opacity: one thins the foreground objects that it gathered once at
 * the start, the other steps a red glow up and down.
 */
#include "game/flow/stage/scenery/fades.h"

#include "engine/core/world.h"
#include "game/fighters/fighter.h"
#include "game/tags.h"

namespace game {
namespace {

constexpr float seeThrough = 0.7F;
constexpr float glowStep = 0.02F;
constexpr float fullGlow = 0.2F;

}  // namespace

void fadefg::onStart() { Foregrounds = world().findAllByTag(tag::FG); }

void fadefg::noteVisit(const engine::Object& visitor, bool inside) {
    if (!isFighter(visitor)) return;
    const bool isFirst = visitor.hasTag(tag::Player);
    (isFirst ? p1entered : p2entered) = inside;
    // While the other fighter is still inside, nothing changes. If fighter 1 leaves and fighter 2
    // stays, the foreground remains at 0.7.
    if (isFirst ? p2entered : p1entered) return;
    for (const engine::ObjectRef& foreground : Foregrounds) {
        if (const auto sprite = foreground.component<engine::Sprite>()) {
            sprite->color = engine::white.withAlpha(inside ? seeThrough : 1);
        }
    }
}

void stopfade::onStart() {
    sRender = sibling<engine::Sprite>();
    exit = true;
}

void stopfade::onFrame() {
    fadeAmount = std::clamp(fadeAmount, 0.F, fullGlow);
    if (exit) glowBy(-glowStep);
}

void stopfade::onTriggerStay(engine::Object& other) {
    if (!isFighter(other)) return;
    exit = false;
    // The step is fixed per call and not scaled by time: ten of them lead from 0 to fullGlow.
    glowBy(glowStep);
}

void stopfade::onTriggerExit(engine::Object& other) {
    // If the other fighter is still on the patch, his next onTriggerStay clears this again.
    if (isFighter(other)) exit = true;
}

void stopfade::glowBy(float change) {
    fadeAmount += change;
    if (sRender) sRender->color = engine::red.withAlpha(fadeAmount);
}

}  // namespace game
