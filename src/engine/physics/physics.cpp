/*
 * Answers casts, moves bodies against walls and runs the contacts. Every cast goes through sweep,
 * which fills the shared `found_` list with one entry for each collider met; the callers then pick
 * the least or sort them all. A step first moves each body, with allowedMove shortening the way
 * one axis at a time, and then lets the contacts look at the result. Between steps, blend shifts
 * only where bodies are drawn, by a share of their last move.
 */
#include "engine/physics/physics.h"

#include <tuple>

#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "engine/physics/contacts.h"

namespace engine {
namespace {

/// Longer than any stage: what an unlimited cast is cut to.
constexpr float horizon = 1e5F;
/// A stopped body keeps this far from the wall, so that rounding never leaves it inside.
constexpr float clearance = Contacts::skin / 2;

// Covers the box at its start, its end and all between. A move of (-3, 2) shifts `min` by (-3, 0)
// and `max` by (0, 2).
Rect swept(const Rect& rect, Vec2 move) {
    return {rect.min + Vec2{std::min(move.x, 0.F), std::min(move.y, 0.F)},
            rect.max + Vec2{std::max(move.x, 0.F), std::max(move.y, 0.F)}};
}

/// How much of a move along one axis a box can make before a wall stops it.
float cutShort(float move, const Rect& box, const Rect& wall, float Vec2::*along, float Vec2::*across) {
    // How far the two overlap along an axis; if negative, the gap between them.
    const auto depth = [&](float Vec2::*axis) {
        return std::min(box.max.*axis - wall.min.*axis, wall.max.*axis - box.min.*axis);
    };
    const bool headsForWall = move * (wall.centre().*along - box.centre().*along) > 0;
    // A box that finds itself inside a wall may slide along it or back out, but not go deeper.
    if (!headsForWall || depth(across) <= 0 || depth(along) > depth(across)) return move;
    // A gap of 0.3 leaves a room of 0.295, so a move of -1 becomes -0.295.
    const float room = std::max(-depth(along) - clearance, 0.F);
    return std::clamp(move, -room, room);
}

}  // namespace

struct Physics::Found {
    Hit hit;
    bool trigger;
    float toCentre;
    std::uint64_t serial;

    bool operator<(const Found& other) const {
        // False sorts before true, which puts solid colliders ahead of triggers at equal distance.
        // The serial settles what is still equal, so the order does not depend on how the tree was
        // walked.
        return std::tie(hit.distance, trigger, toCentre, serial) <
               std::tie(other.hit.distance, other.trigger, other.toCentre, other.serial);
    }
};

Physics::Physics(World& world)
    : world_(world),
      colliders_(std::make_unique<ColliderIndex>(world.assets().catalog())),
      contacts_(std::make_unique<Contacts>()) {}

// Defined here because the header only declares ColliderIndex and Contacts, and unique_ptr needs
// the full types to delete them.
Physics::~Physics() = default;

Hit Physics::circleCast(Vec2 from, float radius, Vec2 direction, float length, LayerMask mask) {
    sweep(from, radius, direction, length, mask);
    return found_.empty() ? Hit{} : std::min_element(found_.begin(), found_.end())->hit;
}

std::vector<Hit> Physics::circleCastAll(Vec2 from, float radius, Vec2 direction, float length, LayerMask mask) {
    sweep(from, radius, direction, length, mask);
    std::sort(found_.begin(), found_.end());
    std::vector<Hit> hits;
    hits.reserve(found_.size());
    for (const Found& found : found_) hits.push_back(found.hit);
    return hits;
}

Hit Physics::overlapCircle(Vec2 centre, float radius, LayerMask mask) {
    // Without a length, only colliders that the circle reaches where it stands are found.
    return circleCast(centre, radius, {}, 0, mask);
}

std::vector<Hit> Physics::overlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    return circleCastAll(centre, radius, {}, 0, mask);
}

Hit Physics::lineCast(Vec2 from, Vec2 to, LayerMask mask) {
    return circleCast(from, 0, to - from, distance(from, to), mask);
}

LayerMask Physics::mask(std::initializer_list<Name> layers) const {
    LayerMask mask;
    for (const Name name : layers) {
        const int layer = world_.assets().catalog().layerIndex(name);
        // An index outside 0 to 31 adds nothing; shifting 32 bits by such a number would be
        // undefined.
        if (layer >= 0 && layer < ColliderIndex::layerCount) mask.bits |= 1U << layer;
    }
    return mask;
}

// Replaces what the cast before it left in `found_`, so callers must take their results out before
// the next cast.
void Physics::sweep(Vec2 from, float radius, Vec2 direction, float length, LayerMask mask) {
    found_.clear();
    direction = direction.unit();
    radius = std::max(radius, 0.F);
    // An infinite length has to become finite before it is multiplied: along (1, 0) the y part
    // would be 0 times infinity, which is not a number.
    length = std::clamp(length, 0.F, horizon);
    const Rect area = swept(grown({from, from}, radius), direction * length);
    colliders_->eachIn(area, mask, world_.clock().frame(), [&](const Placement& placement) {
        const Shape& shape = placement.shape;
        const std::optional<float> travelled = shape.sweep(from, radius, direction, length);
        if (!travelled) return;
        const Hit hit{placement.object, shape.nearestTo(from + direction * *travelled), *travelled};
        found_.push_back({hit, placement.collider->trigger, (shape.centre - from).squaredLength(), placement.serial});
    });
}

void Physics::step() {
    for (Body* body : bodies_) move(*body);
    contacts_->step(*colliders_);
}

void Physics::blend(float share) {
    // The body already stands at the end of its move. A share of 0.25 draws it back by 0.75 of
    // that move, and a share of 1 draws it where it is.
    for (Body* body : bodies_) body->object().drawOffset = body->lastMove_ * (share - 1);
}

void Physics::move(Body& body) {
    body.lastMove_ = {};
    if (!body.target_ && !body.stoppedByWalls) return;
    const Vec2 written = body.position();
    // Taking the target out makes it count for one step only. Without one, the wanted move is
    // zero.
    const Vec2 wanted = std::exchange(body.target_, {}).value_or(written) - written;

    Vec2 start = written;
    // Position and settled place differ if something else has moved the object since. A short
    // shift is tried again from the settled place, so walls stop it too; one beyond
    // `longestStride` is accepted as it stands.
    if (body.settled_ && *body.settled_ != written && distance(*body.settled_, written) <= Body::longestStride) {
        start = *body.settled_ + allowedMove(body, *body.settled_, written - *body.settled_);
    }
    body.lastMove_ = allowedMove(body, start, wanted);
    // The last move leaves out the shift corrected above, so blend smooths only the step's own
    // move.
    body.settled_ = start + body.lastMove_;
    if (*body.settled_ != written) body.object().setPosition(*body.settled_);
}

/// Walls and the body count as the upright rectangles around them. Taking the axes in turn makes the body slide.
Vec2 Physics::allowedMove(const Body& body, Vec2 from, Vec2 move) {
    // Each running solid collider of the object can only shorten what the ones before it left of
    // the move.
    if (!body.stoppedByWalls || move == Vec2{}) return move;
    const Object& object = body.object();
    for (const auto& component : object.components()) {
        const auto* own = dynamic_cast<const Collider*>(component.get());
        if (!own || own->trigger || !own->isRunning()) continue;
        const Rect bounds = own->bounds();
        // The bounds belong to where the object is now, but the move may start elsewhere, so the
        // box is shifted by the difference.
        Rect box = Rect::around(bounds.centre() + from - object.position(), bounds.size());
        const auto advance = [&](float Vec2::*along, float Vec2::*across) {
            Vec2 leg;
            leg.*along = move.*along;
            // Grown, because a wall just past the end of the leg must still be kept at the
            // clearance.
            const Rect area = grown(swept(box, leg), clearance);
            colliders_->eachIn(area, colliders_->metBy(object.layer), world_.clock().frame(),
                               [&](const Placement& some) {
                                   // Colliders with a body are no walls, so bodies do not stop
                                   // each other here.
                                   if (some.isWall())
                                       leg.*along = cutShort(leg.*along, box, some.shape.bounds, along, across);
                               });
            move.*along = leg.*along;
            // The box goes on before the second axis is tried, so y is tested from where x ended.
            box = {box.min + leg, box.max + leg};
        };
        advance(&Vec2::x, &Vec2::y);
        advance(&Vec2::y, &Vec2::x);
    }
    return move;
}

}  // namespace engine
