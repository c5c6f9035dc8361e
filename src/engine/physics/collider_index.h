#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <bit>
#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

namespace engine {

struct Catalog;

/// A collider's entry in the index, from its switching on to its switching off. Contacts may hold it for longer.
struct Placement : std::enable_shared_from_this<Placement> {
    Collider* collider = nullptr;  ///< Null once it is off.
    ObjectRef object;
    Ref<Body> body;
    std::uint64_t serial = 0;  ///< Gives contacts and ties an order that is the same in every run.
    int layer = 0;
    Shape shape;
    Rect room;  ///< It can move about in here without being filed anew.
    int proxy = b2_nullNode;
    bool refiled = false;  ///< It may have new neighbours.

    bool isWall() const { return !collider->trigger && !body; }
};

/// Finds colliders by place, with a tree for each layer. Objects move without telling anyone, so a layer is read anew
/// at each physics step if it has contacts, and otherwise only once in a frame in which somebody casts against it.
class ColliderIndex {
public:
    static constexpr int layerCount = 32;

    explicit ColliderIndex(const Catalog& catalog);

    Placement& add(Collider& collider);
    void remove(Placement& placement);

    LayerMask metBy(int layer) const { return at(layer).meets; }
    /// Reads the places of all colliders that can have contacts; answers those that may have new neighbours.
    const std::vector<Placement*>& refreshForContacts();

    /// Visits every collider whose room overlaps an area.
    template <class Visit>
    void eachFiledIn(const Rect& area, LayerMask mask, const Visit& visit) {
        eachLayer(mask, [&](Layer& layer) { query(layer, area, visit); });
    }

    /// Visits every collider that reaches into an area now, with its shape up to date.
    template <class Visit>
    void eachIn(const Rect& area, LayerMask mask, std::uint64_t frame, const Visit& visit) {
        const auto offer = [&](Placement& placement) {
            placement.shape = Shape::of(*placement.collider);
            if (placement.shape.bounds.overlaps(area)) visit(placement);
        };
        eachLayer(mask, [&](Layer& layer) {
            if (layer.members.size() <= fewColliders) {
                for (const auto& member : layer.members) offer(*member);
                return;
            }
            if (std::exchange(layer.refreshedFrame, frame) != frame) refresh(layer);
            query(layer, grown(area, margin), offer);
        });
    }

private:
    static constexpr float margin = 0.5F;
    /// Up to this many are quicker to look at one by one.
    static constexpr std::size_t fewColliders = 8;

    struct Layer {
        b2DynamicTree tree;
        std::vector<std::shared_ptr<Placement>> members;
        LayerMask meets;
        std::uint64_t refreshedFrame = 0;
    };

    static b2AABB box(const Rect& rect);
    Layer& at(int layer) { return layers_[static_cast<std::size_t>(layer)]; }
    const Layer& at(int layer) const { return layers_[static_cast<std::size_t>(layer)]; }
    void refresh(Layer& layer);
    void file(Placement& placement);

    template <class Visit>
    void eachLayer(LayerMask mask, const Visit& visit) {
        for (std::uint32_t bits = mask.bits & used_; bits != 0; bits &= bits - 1) visit(at(std::countr_zero(bits)));
    }

    template <class Visit>
    static void query(const Layer& layer, const Rect& area, const Visit& visit) {
        struct Listener {
            const b2DynamicTree& tree;
            const Visit& visit;
            bool QueryCallback(int proxy) const {
                visit(*static_cast<Placement*>(tree.GetUserData(proxy)));
                return true;
            }
        } listener{layer.tree, visit};
        layer.tree.Query(&listener, box(area));
    }

    std::array<Layer, layerCount> layers_;
    std::uint32_t used_ = 0;
    std::uint64_t serials_ = 0;
    std::vector<Placement*> refiled_;
};

}  // namespace engine
