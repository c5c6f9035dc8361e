#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

class Body;
class Collider;
class ColliderIndex;
class Contacts;
class World;
struct Placement;

/// What a cast found; false if nothing.
struct Hit {
    ObjectRef object;    ///< The collider's own object.
    Vec2 point;          ///< Where the collider was touched.
    float distance = 0;  ///< How far the cast had travelled: 0 for a collider overlapped at the start.

    explicit operator bool() const { return static_cast<bool>(object); }
};

/// Casts, body moves and contacts. Casts find triggers too, nearest first; among the colliders overlapped at the start
/// solid ones come before triggers, then the nearest centre. A length may be 0 or `infinity`.
class Physics {
public:
    explicit Physics(World& world);
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics();

    Hit circleCast(Vec2 from, float radius, Vec2 direction, float length = infinity,
                   LayerMask mask = LayerMask::everything());
    std::vector<Hit> circleCastAll(Vec2 from, float radius, Vec2 direction, float length = infinity,
                                   LayerMask mask = LayerMask::everything());
    Hit overlapCircle(Vec2 centre, float radius, LayerMask mask = LayerMask::everything());
    std::vector<Hit> overlapCircleAll(Vec2 centre, float radius, LayerMask mask = LayerMask::everything());
    Hit lineCast(Vec2 from, Vec2 to, LayerMask mask = LayerMask::everything());

    /// The mask of the layers with these names.
    LayerMask mask(std::initializer_list<Name> layers) const;

    /// Moves the bodies, then delivers the contacts.
    void step();
    /// Sets the bodies' draw offsets; `share` is how far time stands between the last step and the next.
    void blend(float share);

private:
    friend class Body;
    friend class Collider;
    struct Found;

    void sweep(Vec2 from, float radius, Vec2 direction, float length, LayerMask mask);
    void move(Body& body);
    Vec2 allowedMove(const Body& body, Vec2 from, Vec2 move);

    World& world_;
    std::unique_ptr<ColliderIndex> colliders_;
    std::unique_ptr<Contacts> contacts_;
    std::vector<Body*> bodies_;
    std::vector<Found> found_;
};

}  // namespace engine
