#pragma once

#include "engine/core/component.h"

namespace game {

/// Notices fighters with a circle that is swept straight up the screen.
class RadiusSensor : public engine::Component {
public:
    /// What the sweep of every frame makes of `playerInRange`.
    enum class Watch {
        /// Anything found raises it; only `DetectPlayerInRadius` lowers it.
        Latch,
        /// It says whether anything was found.
        Anything,
        /// It says whether a fighter was found.
        Fighter,
    };
    struct Traits {
        Watch watch = Watch::Latch;
        /// The sweep starts at the scene's "radiusPoint" instead of at the enemy.
        bool fromRadiusPoint = false;
    };

    float circleRadius = 0;
    engine::LayerMask myTargetLayer;
    bool playerInRange = false;
    engine::ObjectRef radiusPoint;

    RadiusSensor() = default;
    explicit RadiusSensor(Traits traits) : traits_(traits) {}

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

    /// The strict look: only a fighter nearer than `circleRadius` counts.
    void DetectPlayerInRadius();

private:
    engine::ObjectRef origin() const { return traits_.fromRadiusPoint ? radiusPoint : object(); }
    engine::ObjectRef sweep() const;

    Traits traits_;
};

struct AIPlayerInRadius : RadiusSensor {};

struct RangedAIPlayerInRadius : RadiusSensor {
    RangedAIPlayerInRadius() : RadiusSensor({.watch = Watch::Anything}) {}
};

}  // namespace game
