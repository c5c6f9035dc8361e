#include "game/components.h"

#include "engine/core/registry.h"
#include "game/specials/effect_events.h"
#include "game/specials/in_view.h"
#include "game/specials/items/refreshments.h"
#include "game/specials/items/special_item.h"
#include "game/specials/items/stamina_label.h"
#include "game/specials/key_director.h"
#include "game/specials/props/breakable.h"
#include "game/specials/special_icons.h"
#include "game/specials/special_sequence.h"

namespace game {

void registerSpecials(engine::Registry& registry) {
    registry.add<pickupManager>("pickupManager");
    registry.add<pickUpSpecial>("pickUpSpecial");
    registry.add<pickUpSpecialP2>("pickUpSpecialP2");
    registry.add<SpecialManager>("SpecialManager");
    registry.add<SpecialManagerP2>("SpecialManagerP2");
    registry.add<Specials_Damage>("Specials_Damage");
    registry.add<Specials_Damage2>("Specials_Damage2");
    registry.add<Specials_Timer>("Specials_Timer");
    registry.add<Specials_Timer1>("Specials_Timer1");
    registry.add<Specials_Timer2>("Specials_Timer2");
    registry.add<InView>("InView");
    registry.add<specials>("specials");
    registry.add<pickUp>("pickUp");
    registry.add<StaminapickUp>("StaminapickUp");
    registry.add<oneUp>("oneUp");
    registry.add<sppu>("sppu");
    registry.add<StaminaUITemp>("StaminaUITemp");
    registry.add<Breakable>("Breakable");
}

}  // namespace game
