#pragma once

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/specials/held_special.h"
#include "game/specials/items/item.h"

namespace game {

/// An item that gives its taker a special, in place of any other.
/// Quirk: it knows only the fighters who were there when it started, so let a prop drop it rather than place it.
class sppu : public Item {
public:
    int specialNUM = 0;     ///< From 1 to 8, in a numbering of its own.
    float destroytime = 0;  ///< From vanishing to removal.
    engine::Ref<engine::Sprite> mysp;
    engine::Ref<engine::Collider> col;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;

private:
    void offerTo(const Side& side) override;
    engine::Routine handOver(Side side);
    void destroy() const;
    void timeout() const { object().remove(); }

    engine::Ref<pickupManager> pickup;
    engine::Ref<pickupManager> pickup2;
};

}  // namespace game
