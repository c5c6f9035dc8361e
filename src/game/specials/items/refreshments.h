#pragma once

#include "game/specials/items/item.h"

namespace game {

/// An item that does its taker good on the spot, with a yellow flash.
class Refreshment : public Item {
public:
    int healamount = 0;
    bool canpickup = true;

    void listFields(engine::Fields& fields) override { fields("healamount", healamount)("canpickup", canpickup); }
    void onCreated() override { dropIn(0.5F); }
    void onStart() override { canpickup = true; }

protected:
    explicit Refreshment(float flashTime = 0.1F) : flashTime_(flashTime) {}

    virtual void giveAtOnce(engine::ObjectRef /*fighter*/) const {}
    virtual void giveAfterFlash(const Side& /*side*/) const {}

private:
    void offerTo(const Side& side) override;
    engine::Routine flash(Side side);

    float flashTime_;
};

/// Health.
class pickUp : public Refreshment {
    void giveAtOnce(engine::ObjectRef fighter) const override;
};

class StaminapickUp : public Refreshment {
    void giveAtOnce(engine::ObjectRef fighter) const override;
};

/// An extra life.
class oneUp : public Refreshment {
public:
    oneUp() : Refreshment(0.2F) {}

private:
    void giveAfterFlash(const Side& side) const override;
};

}  // namespace game
