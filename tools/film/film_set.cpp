/*
 * Stages single frames of film in a game world: scenery from a template, with figures and props
 * that are known by role. build() must come first, as shoot() walks the scenery it puts up;
 * figures and props then stay where they were last put until the next build(). shoot() bends the
 * scenery for one picture, by shifting its layers and darkening its sprites, composes the scene,
 * and puts both back.
 */
#include "film/film_set.h"

#include "engine/animation/animation.h"
#include "engine/data/assets.h"
#include "engine/figure/figure.h"
#include "engine/figure/skeleton.h"
#include "engine/render/compose.h"
#include "engine/render/painter.h"
#include "engine/render/picture_size.h"

namespace film {
namespace {

using namespace engine;

/// The places' far layers are laid out for a camera that starts here.
constexpr float restingCameraX = 8.9F;
constexpr Color unlit = Color::bytes(62, 58, 104);
constexpr Color skyUnlit = Color::bytes(96, 92, 150);

void showClip(Figure& figure, const Acting& acting) {
    const Clip* clip = figure.world().assets().get<Animation>(acting.animation).clip(acting.clip);
    // A name that is no clip is taken as a single pose, shown as both ends of the blend with a
    // share of 0.
    if (!clip) return figure.showPose(acting.clip, acting.clip, 0);
    const auto poses = std::ranges::find(clip->tracks, Property::Pose, &Track::property);
    if (poses == clip->tracks.end()) return;
    // A looping clip wraps its time: with a length of 0.8, time 2.0 samples at 0.4. Other clips
    // get the time as it is.
    const Track::Sample sample = poses->at(clip->loop ? std::fmod(acting.time, clip->length) : acting.time);
    figure.showPose(sample.from.text, sample.to.text, sample.share);
}

/// The highest point of a figure as it is drawn, hat and all.
float topOf(const Figure& figure) {
    std::vector<DrawItem> pieces;
    const Vec2 middle = screenSize / 2;
    // The view is centred on the origin, so half the screen's height comes off each quad's top
    // edge below. Pieces that are not quads are passed over, and the result never falls below the
    // figure's own y.
    Painter painter = Painter::inWorld(figure.world().assets(), pieces, {-middle, middle});
    figure.draw(painter);
    float top = figure.object().position().y;
    for (const DrawItem& piece : pieces) {
        if (const auto* quad = std::get_if<Quad>(&piece)) {
            top = std::max(top, quad->place.bounds(unitSquare).max.y - middle.y);
        }
    }
    return top;
}

/// A building is dark as a whole or not at all; sky and road darken by how much of the view has gone out.
float darknessOf(const Sprite& sprite, const Rect& view, Blackout blackout) {
    const Rect bounds = sprite.bounds();
    if (sprite.layer < DrawLayer::Street || bounds.size().x > 16) {
        // With a view from 0 to 16 and a blackout from 4 to 12, 8 of 16 are covered, which gives
        // 0.5. A blackout outside the view makes this negative, and the clamp turns it into 0.
        const float covered = std::min(blackout.to, view.max.x) - std::max(blackout.from, view.min.x);
        return std::clamp(covered / view.size().x, 0.F, 1.F);
    }
    // Both comparisons are strict, so the default blackout from 0 to 0 darkens no building.
    return blackout.from < bounds.centre().x && bounds.centre().x < blackout.to ? 1 : 0;
}

Color darkened(const Sprite& sprite, float darkness) {
    // An additive sprite adds light to what lies behind it, so it fades out through its alpha
    // instead of taking a dark tint.
    if (sprite.additive) return sprite.color.withAlpha(sprite.color.a * (1 - darkness));
    const Color dark = sprite.layer == DrawLayer::Sky ? skyUnlit : unlit;
    return sprite.color *
           Color{std::lerp(1.F, dark.r, darkness), std::lerp(1.F, dark.g, darkness), std::lerp(1.F, dark.b, darkness)};
}

}  // namespace

void FilmSet::build(Name place) {
    if (scenery_) scenery_->remove();
    for (const auto& [name, role] : roles_) role.object->remove();
    roles_.clear();
    // The removals are settled before the new scenery is created, so that old and new do not mix.
    world_.settle();
    // An empty place still gets an object, because shoot() and shiftLayers() use the scenery
    // without checking for it.
    scenery_ = place.empty() ? ObjectRef(&world_.createEmpty("Scenery")) : world_.create(world_.templateAt(place));
    if (!scenery_) throw std::runtime_error(join("there is no place called \"", place, "\""));
}

template <class Kind>
Kind& FilmSet::put(const std::string& role, const Mark& mark) {
    ObjectRef& object = roles_[role].object;
    // The object is made on the first call for a role and reused afterwards, so later frames only
    // move and recolour it.
    if (!object) object = &world_.createEmpty(Name(role)).add<Kind>().object();
    object->localPosition = mark.at;
    object->localRotation = mark.rotation;
    object->scale = mark.scale;
    // A role must keep its Kind until the next build(): an object made as a Figure has no Sprite
    // to find here.
    Kind& drawn = *object->component<Kind>();
    drawn.color = mark.color;
    drawn.layer = mark.layer;
    drawn.depth = mark.depth;
    return drawn;
}

Landmarks FilmSet::putFigure(const std::string& role, Name body, const Mark& mark, const Acting& acting) {
    auto& figure = put<Figure>(role, mark);
    figure.body = BodyAsset(body);
    const auto& parts = world_.assets().get<FigureBody>(figure.body);
    figure.flipX = parts.faces == FigureBody::Side::Left;
    figure.shadow = mark.depth == 0;
    // The exchange remembers the new clip as it compares, so a fade begins only on the frame where
    // the clip changes. It is asked for before showClip() replaces the pose.
    if (std::exchange(roles_[role].clip, acting.clip) != acting.clip) figure.crossFade();
    showClip(figure, acting);
    figure.face = acting.face;

    // Read after showClip(), so that the landmarks belong to the pose of this frame.
    const Skeleton bones(parts, figure.currentPose());
    const auto inWorld = [&](const Transform& bone, Vec2 point) {
        // Points go from the bone to the whole body in pixels, then into world units, and last
        // through the object's own place, turn and scale.
        return figure.object().transform().point(bones.whole.point(bone.point(point)) / pixelsPerUnit);
    };
    return {inWorld(bones.head, {6, 30}), topOf(figure), inWorld(bones.farArm.tip, {0, -16})};
}

void FilmSet::putProp(const std::string& role, Name picture, const Mark& mark) {
    put<Sprite>(role, mark).picture = Picture(picture);
}

DrawList FilmSet::shoot(const Rect& view, Blackout blackout) {
    const float travelled = view.centre().x - restingCameraX;
    // The shift comes before the darkening, so that sprite bounds are measured where the view will
    // show them.
    shiftLayers(travelled);
    std::vector<std::pair<Sprite*, Color>> lit;
    scenery_->walk([&](const Object& object) {
        object.each<Sprite>([&](Sprite& sprite) {
            // The original colour is kept because darkening multiplies it; without the restoring
            // loop below, each shot would be darker than the last.
            lit.emplace_back(&sprite, sprite.color);
            sprite.color = darkened(sprite, darknessOf(sprite, view, blackout));
        });
    });

    DrawList frame;
    frame.scene = composeScene(world_, view);

    for (const auto& [sprite, color] : lit) sprite->color = color;
    shiftLayers(-travelled);
    return frame;
}

void FilmSet::shiftLayers(float distance) {
    // With the view's centre at 12.9 the distance is 4, so a layer with z 0.5 moves by 2 and one
    // with z 0 stays. Calling again with the negated distance undoes it.
    for (const auto& layer : scenery_->children()) layer->localPosition.x += distance * layer->z;
}

}  // namespace film
