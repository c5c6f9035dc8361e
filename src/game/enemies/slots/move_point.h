#pragma once

#include "engine/core/component.h"

namespace game {

/// One of the six slots that hang around a fighter. Enemies walk to slots, never to the fighter, and a slot has one
/// holder, which is how a crowd surrounds instead of piling up.
class MovePoint : public engine::Component {
public:
    engine::ObjectRef myEnemy;
    /// A street enemy stands in the trigger; not necessarily the holder.
    bool isOccupied = false;

    void listFields(engine::Fields& fields) override { fields("myEnemy", myEnemy)("isOccupied", isOccupied); }
    void onFrame() override;
    void onTriggerEnter(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;

    engine::Vec2 position() const { return object().position(); }
    bool isFree() const { return !myEnemy; }
    bool isHeldBy(const engine::Object& enemy) const { return myEnemy.get() == &enemy; }
    void release() { myEnemy = {}; }
    /// The holder is a street enemy that cannot be hurt just now. Ranged enemies and bosses never count.
    bool holderIsInvulnerable() const;
};

using SlotRef = engine::Ref<MovePoint>;

}  // namespace game
