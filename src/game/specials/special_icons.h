#pragma once

#include "game/specials/held_special.h"
#include "game/specials/per_special.h"
#include "game/specials/side.h"

namespace game {

/// Shows on the HUD which special a fighter holds. Once the fighter is gone, the icons stay as they were.
class SpecialIcons : public engine::Component {
public:
    void listFields(engine::Fields& fields) override { icons_.listAmong(fields, "Cap"); }
    void onStart() override;
    void onFrame() override;

protected:
    explicit SpecialIcons(const Side& side) : side_(side) {}

    void find() { pickup = pickupManager::find(world(), side_.tag); }

private:
    void show(PUSTATE held) const;

    Side side_;
    PerSpecial<engine::ObjectRef> icons_;
    engine::Ref<pickupManager> pickup;
    engine::Ref<StateManager> sm;
};

class SpecialManager : public SpecialIcons {
public:
    SpecialManager() : SpecialIcons(firstSide) {}

    void listCalls(engine::Calls& calls) override { calls("find", &SpecialManager::find); }
    void onStart() override;
};

class SpecialManagerP2 : public SpecialIcons {
public:
    SpecialManagerP2() : SpecialIcons(secondSide) {}

    void onFrame() override;
};

}  // namespace game
