#pragma once

#include "game/specials/special_sequence.h"
#include "support/tiny_game.h"

namespace testing_support {

/// A tiny game with short ways to the fighters' specials.
class SpecialsGame : public TinyGame {
public:
    game::PUSTATE& held(int player) { return body(player).component<game::pickupManager>()->currentState; }
    game::SpecialSequence& sequence(int player) { return *body(player).component<game::SpecialSequence>(); }
    engine::CameraRig& rig(engine::Name name) { return *game::staging::findRig(world(), name); }
    float midpointY() { return world().findByTag(game::tag::Midpoint)->position().y; }

    void summon(int player, game::PUSTATE special) {
        held(player) = special;
        tap(player, engine::Action::Special);
    }
    /// First takes the fighter away from the partner, as the two start on one spot.
    engine::ObjectRef dropOn(int player, const std::string& item) {
        body(player)->setPosition({9, -3});
        return world().create(world().templateAt(engine::Name("items/" + item)), body(player)->position());
    }

    /// The names of the objects that carry such a component, the oldest first.
    template <class Class>
    std::vector<std::string> namesWith() {
        std::vector<std::string> names;
        world().each<Class>([&](const Class& some) { names.push_back(some.object().name().string()); });
        return names;
    }
    /// The names of the icons that a fighter's corner of the HUD shows, run together.
    std::string icons(int player) {
        std::string shown;
        for (const auto& icon : find(player == 0 ? "HUD/Rook Panel/Special" : "HUD/Juno Panel/Special")->children()) {
            if (icon->isActiveSelf()) shown += icon->name().string();
        }
        return shown;
    }
};

using Names = std::vector<std::string>;

}  // namespace testing_support
