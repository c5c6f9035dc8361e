#include "game/fighters/feedback/blow_effects.h"

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/figure/figure.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "game/fighters/feedback/feedback.h"
#include "game/fighters/feedback/recoil.h"
#include "game/fighters/feedback/time_bend.h"
#include "game/no_repeat_pick.h"

namespace game {

using engine::Vec2;

namespace {

/// What is drawn of it and its children above the street, where a shadow lies, and below the warnings that hang over
/// it; nothing if none of it shows.
std::optional<engine::Rect> drawnBounds(const engine::Object& object) {
    std::optional<engine::Rect> all;
    const auto add = [&all](const engine::Rect& more) {
        const engine::Rect known = all.value_or(more);
        all = engine::Rect{{std::min(known.min.x, more.min.x), std::min(known.min.y, more.min.y)},
                           {std::max(known.max.x, more.max.x), std::max(known.max.y, more.max.y)}};
    };
    object.each<engine::Sprite>([&](const engine::Sprite& sprite) {
        const bool onBody = sprite.layer > engine::DrawLayer::Shadows && sprite.layer < engine::DrawLayer::Overlay;
        if (sprite.isEnabled() && onBody) add(sprite.bounds());
    });
    for (const auto& child : object.children()) {
        if (!child->isActive()) continue;
        if (const auto own = drawnBounds(*child)) add(*own);
    }
    return all;
}

/// How high what is drawn of it reaches.
float topOf(const engine::Object& object) {
    const auto drawn = drawnBounds(object);
    return std::max(object.position().y, drawn ? drawn->max.y : object.position().y);
}

/// Where something that reaches `point` from `from` meets `target`: at the height of that point, on the side of the
/// target's footprint that faces `from`, and on what is drawn of the target.
Vec2 contactAt(Vec2 from, Vec2 point, const engine::Object& target) {
    const Vec2 feet = target.position();
    const float towards = feet.x >= from.x ? 1 : -1;
    const auto footprint = target.component<engine::Collider>();
    const engine::Rect ground = footprint ? footprint->bounds() : engine::Rect::around(feet, {0.7F, 0});
    const float edge = towards > 0 ? ground.min.x : ground.max.x;
    constexpr float fistBreadth = 0.3F;  // A fist drawn deep in the body meets it no further in than this.
    const float within = std::clamp((point.x - edge) * towards, 0.F, fistBreadth);
    constexpr float inset = 0.4F;  // A spark over the head or at the ankles would miss the body.
    const float low = feet.y + inset;
    const float high = std::max(low, topOf(target) - inset);
    return {edge + within * towards, std::clamp(point.y, low, high)};
}

/// Where a blow from `striker` meets `target`: where the fist or foot that strikes reaches it.
Vec2 contactBetween(const engine::Object& striker, const engine::Object& target, float height) {
    const float towards = target.position().x >= striker.position().x ? 1 : -1;
    const auto figure = striker.componentInChildren<engine::Figure>();
    const Vec2 fist = figure ? figure->strikingPoint(towards) : striker.position() + Vec2{0, height};
    return contactAt(striker.position(), fist, target);
}

/// Where a shot, a beam or a car meets `target`: where the middle of what is drawn of it reaches the target. A shot's
/// object keeps to the ground below its picture.
Vec2 contactWithThing(const engine::Object& thing, const engine::Object& target) {
    const auto drawn = drawnBounds(thing);
    const Vec2 middle = drawn ? drawn->centre() : thing.position();
    return contactAt(middle, middle, target);
}

}  // namespace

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

void BlowEffects::suffered(bool knockedDown, engine::ObjectRef thing) {
    show(knockedDown ? floored_ : hurt_, sufferedAt(thing));
    // Here and not in the clip, which also plays on the ledge after a fall into a gap.
    constexpr float flight = 1.1F;
    if (const auto recoil = sibling<Recoil>(); recoil && knockedDown) recoil->fling(-flight);
}

void BlowEffects::blocked() {
    const auto sprite = object().componentInChildren<engine::Sprite>();
    show(parried_, object().position() + Vec2{sprite && sprite->flipX ? -0.6F : 0.6F, height_});
}

Vec2 BlowEffects::contactWith(const engine::Object& target) const { return contactBetween(object(), target, height_); }

Vec2 BlowEffects::sufferedAt(engine::ObjectRef thing) const {
    if (thing) return contactWithThing(*thing, object());
    const engine::ObjectRef from = striker();
    return from ? contactBetween(*from, object(), height_) : object().position() + Vec2{0, height_};
}

/// The nearest one within a long arm's reach whose pose throws a blow at this fighter.
engine::ObjectRef BlowEffects::striker() const {
    constexpr float reach = 3.5F;
    const Vec2 here = object().position();
    engine::ObjectRef nearest;
    const auto mask = world().physics().mask({"Enemy", "Doorman"});
    for (const auto& hit : world().physics().overlapCircleAll(here, reach, mask)) {
        const auto figure = hit.object ? hit.object->componentInChildren<engine::Figure>() : nullptr;
        if (!figure || figure->currentPose().streak.size <= 0) continue;
        const float side = here.x - hit.object->position().x;
        const bool facesUs = (figure->strikingPoint(side > 0 ? 1 : -1).x - hit.object->position().x) * side > 0;
        if (facesUs && (!nearest || distance(hit.object->position(), here) < distance(nearest->position(), here))) {
            nearest = hit.object;
        }
    }
    return nearest;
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
