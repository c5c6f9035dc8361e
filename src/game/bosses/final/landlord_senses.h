#pragma once

#include "game/enemies/sensing/movement_checks.h"
#include "game/enemies/sensing/radius_sensor.h"
#include "game/enemies/slots/near_slot_watch.h"

namespace game {

/// Watches the near slots of whichever fighter is found first, and lists the street enemies inside its trigger.
class LandlordChecks : public NearSlotWatch {
public:
    std::vector<engine::ObjectRef> EnemyAi;

    explicit LandlordChecks(bool streetEnemiesOnly = false) : NearSlotWatch(streetEnemiesOnly) {}

    void onStart() override;
    void onTriggerEnter(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;
};

// Each of the four bodies senses as a street enemy does.
struct MegaMindAIPlayerInRadius : RadiusSensor {};
struct MegaMindAIMovementChecks : MovementChecks {};
struct MegaMindAIDistanceFromPlayer : engine::Component {};
struct MegaMindAIChecks : LandlordChecks {};

struct MegaMind2TopAIPlayerInRadius : RadiusSensor {};
struct MegaMind2TopAIMovementChecks : MovementChecks {};
struct MegaMind2TopAIDistanceFromPlayer : engine::Component {};
struct MegaMind2TopAIChecks : LandlordChecks {};

struct MegaMind2BottomAIPlayerInRadius : RadiusSensor {};
struct MegaMind2BottomAIMovementChecks : MovementChecks {};
struct MegaMind2BottomAIDistanceFromPlayer : engine::Component {};
struct MegaMind2BottomAIChecks : LandlordChecks {};

struct MegaMindAIPhase3PlayerInRadius : RadiusSensor {};
struct MegaMindAIPhase3MovementChecks : MovementChecks {};
struct MegaMindAIPhase3DistanceFromPlayer : engine::Component {};
struct MegaMindAIPhase3Checks : LandlordChecks {
    MegaMindAIPhase3Checks() : LandlordChecks(true) {}
};

}  // namespace game
