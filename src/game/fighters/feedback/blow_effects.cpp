#include "game/fighters/feedback/blow_effects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "game/fighters/feedback/feedback.h"
#include "game/fighters/feedback/recoil.h"
#include "game/fighters/feedback/time_bend.h"
#include "game/no_repeat_pick.h"

namespace game {

using engine::Vec2;

void BlowEffects::Look::listFields(engine::Fields& fields) {
    fields("spark", spark)("sounds", sounds)("words", words)("stop", stop)("shakes", shakes);
}

void BlowEffects::listFields(engine::Fields& fields) {
    fields("light", light_)("heavy", heavy_)("parried", parried_)("hurt", hurt_)("floored", floored_);
    fields("word", word_)("height", height_);
}

void BlowEffects::landed(Blow blow, const engine::Object& target) {
    show(blow == Blow::Strike ? light_ : heavy_, contactWith(target));
}

void BlowEffects::glancedOff(const engine::Object& target) { show(parried_, contactWith(target)); }

void BlowEffects::suffered(bool knockedDown) {
    show(knockedDown ? floored_ : hurt_, object().position() + Vec2{0, height_});
    // Here and not in the clip, which also plays on the ledge after a fall into a gap.
    constexpr float flight = 1.1F;
    if (const auto recoil = sibling<Recoil>(); recoil && knockedDown) recoil->fling(-flight);
}

void BlowEffects::blocked() {
    const auto sprite = object().componentInChildren<engine::Sprite>();
    show(parried_, object().position() + Vec2{sprite && sprite->flipX ? -0.6F : 0.6F, height_});
}

/// On the side of the target that faces the fighter, and no higher than the target reaches.
Vec2 BlowEffects::contactWith(const engine::Object& target) const {
    const Vec2 feet = target.position();
    const auto sprite = target.componentInChildren<engine::Sprite>();
    const float height = sprite ? std::max(0.5F, std::min((sprite->bounds().max.y - feet.y) * 0.7F, height_)) : height_;
    return feet + Vec2{std::clamp(object().position().x - feet.x, -0.35F, 0.35F), height};
}

void BlowEffects::show(Look& look, Vec2 where) {
    world().create(look.spark, where, random().real(-25, 25));
    // A blow that strikes a crowd sparks on each of them, but is heard and felt once.
    if (std::exchange(lastFrame_, world().clock().frame()) == world().clock().frame()) return;
    const engine::SoundClip sound = pickNoRepeat(random(), look.sounds, look.lastSound);
    if (const auto audio = sibling<engine::AudioSource>()) audio->playOneShot(sound);
    if (const auto feedback = sibling<Feedback>(); feedback && look.shakes) feedback->ShakeScreen();
    if (!look.words.empty()) shout(pickNoRepeat(random(), look.words, look.lastWord), where);
    if (look.stop > 0) start(hitStop(look.stop));
}

void BlowEffects::shout(const std::string& text, Vec2 where) {
    const engine::ObjectRef word = world().create(word_, where + Vec2{0, 1.8F}, random().real(-10, 10));
    if (const auto letters = word.componentInChildren<engine::WorldText>()) letters->text = text;
}

/// Gives way to anything else that bends time, such as a boss's slow-motion fall.
engine::Routine BlowEffects::hitStop(float realSeconds) {
    engine::World& game = world();
    if (game.clock().timeScale != 1) co_return;
    game.clock().timeScale = 0;
    const engine::Finally resume([&game] {
        if (game.clock().timeScale == 0 && !screenHoldsTime(game)) game.clock().timeScale = 1;
    });
    co_await engine::realSeconds(realSeconds);
}

}  // namespace game
