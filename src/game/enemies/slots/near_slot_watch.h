#pragma once

#include "game/enemies/slots/quarry.h"
#include "game/fighters/crowd_sensor.h"

namespace game {

/// Watches a fighter's two near slots and tells when an enemy stands at each.
class NearSlotWatch : public engine::Component, public CrowdSensor {
public:
    SlotRef point1;
    SlotRef point2;
    float distaceFromPoint1 = 0;
    float distaceFromPoint2 = 0;

    /// With `streetEnemiesOnly` the answer stands still while something not tagged "Enemy" holds slot 1.
    explicit NearSlotWatch(bool streetEnemiesOnly) : streetEnemiesOnly_(streetEnemiesOnly) {}

    void listFields(engine::Fields& fields) override;
    void onPhysicsStep() override;

protected:
    /// For an enemy that has left the trigger: it may attack again, and the fighter is no longer hemmed in.
    void letGo(engine::Object& enemy);

private:
    bool streetEnemiesOnly_;
};

/// The checker that each fighter carries. Hemmed in from both sides, the fighter answers with the elbow.
class AIChecks : public NearSlotWatch {
public:
    AIChecks() : NearSlotWatch(true) {}

    void listNeeds(engine::Needs& needs) override;
    void onTriggerEnter(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;
};

}  // namespace game
