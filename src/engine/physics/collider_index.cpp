/*
 * Files each switched-on collider in a search tree for its layer and records which layers meet.
 * `add` creates a `Placement` that the collider and the tree both point to, `refresh` follows
 * moving colliders, and `remove` undoes the filing. The tree holds a box with a margin around the
 * shape, so small moves leave the tree alone. `refreshForContacts` reports the colliders filed
 * anew since it last looked.
 */
#include "engine/physics/collider_index.h"

#include "engine/data/assets.h"

namespace engine {

ColliderIndex::ColliderIndex(const Catalog& catalog) {
    const auto isLayer = [](int layer) { return layer >= 0 && layer < layerCount; };
    for (const Catalog::Contact& contact : catalog.contacts) {
        const int one = catalog.layerIndex(contact.layer);
        for (const Name name : contact.meets) {
            const int other = catalog.layerIndex(name);
            if (!isLayer(one) || !isLayer(other)) continue;
            // Noted on both sides, so the catalog needs to name a pair only once.
            at(one).meets.bits |= 1U << other;
            at(other).meets.bits |= 1U << one;
        }
    }
}

Placement& ColliderIndex::add(Collider& collider) {
    const Object& object = collider.object();
    const int layer = std::clamp(object.layer, 0, layerCount - 1);
    // Held by pointer, so that its address stays the same as the list grows.
    Placement& placement = *at(layer).members.emplace_back(std::make_shared<Placement>());
    placement.collider = &collider;
    placement.object = object;
    placement.body = object.componentInParents<Body>();
    placement.serial = ++serials_;
    placement.layer = layer;
    placement.shape = Shape::of(collider);
    used_ |= 1U << layer;
    file(placement);
    return placement;
}

void ColliderIndex::remove(Placement& placement) {
    Layer& layer = at(placement.layer);
    layer.tree.DestroyProxy(placement.proxy);
    placement.collider = nullptr;
    // Serials grow and new members go to the end, so the list is sorted and a binary search finds
    // the entry.
    layer.members.erase(std::ranges::lower_bound(layer.members, placement.serial, {}, &Placement::serial));
}

const std::vector<Placement*>& ColliderIndex::refreshForContacts() {
    refiled_.clear();
    eachLayer(LayerMask::everything(), [this](Layer& layer) {
        // A layer that meets nothing can have no contacts, so its shapes are not brought up to
        // date here.
        if (layer.meets.bits == 0) return;
        refresh(layer);
        for (const auto& member : layer.members) {
            // Clearing the flag reports each filing once. Two colliders that both stayed within
            // their rooms cannot have become new neighbours.
            if (std::exchange(member->refiled, false)) refiled_.push_back(member.get());
        }
    });
    return refiled_;
}

b2AABB ColliderIndex::box(const Rect& rect) { return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}}; }

void ColliderIndex::refresh(Layer& layer) {
    for (const auto& member : layer.members) {
        member->shape = Shape::of(*member->collider);
        const Rect& bounds = member->shape.bounds;
        if (!member->room.contains(bounds.min) || !member->room.contains(bounds.max)) file(*member);
    }
}

void ColliderIndex::file(Placement& placement) {
    b2DynamicTree& tree = at(placement.layer).tree;
    if (placement.proxy != b2_nullNode) tree.DestroyProxy(placement.proxy);
    placement.room = grown(placement.shape.bounds, margin);
    // The tree cannot sort a place that is no number, so such a collider is filed where nothing finds it.
    if (!box(placement.room).IsValid()) placement.room = Rect::around({1e9F, 1e9F}, {});
    placement.proxy = tree.CreateProxy(box(placement.room), &placement);
    placement.refiled = true;
}

}  // namespace engine
