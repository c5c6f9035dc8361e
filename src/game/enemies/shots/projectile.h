#pragma once

#include "engine/core/component.h"

namespace game {

/// How a projectile moves, along its own axes. Its art faces left.
enum class Motion { None, Up, Left, Right, Down, Still, HomeMirrored, Home };

/// Which child of the final boss's flying half the homing shots fly to.
inline constexpr int homingPointIndex = 7;

/// Whatever an enemy throws or fires. It knocks down the fighter whose "ProjHitPoint" it touches.
class bottlethrow : public engine::Component {
public:
    /// Units a second; homing covers half of it in every frame.
    float SPEED = 0;
    /// Seconds until it breaks, and until it is gone.
    float lifeTime = 0;
    float destroytime = 0;
    Motion TransformType = Motion::None;
    /// It goes through fighters and never removes itself.
    bool isMassImpact = false;

    bool MustStopMovement = false;
    bool hasReached = false;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Object& other) override;

    /// The impact event of a shot that comes down from above: knocks down the first thing below, if it is a fighter.
    void HitPlayer();
    void destroy() { object().remove(); }
    /// Breaks it: from now on it is harmless.
    void stopFlight();

private:
    void fly(engine::Vec2 direction) const;
    void home();
    void mirror(bool mirrored) const;

    /// The final boss's flying half, to which homing shots return.
    engine::ObjectRef Megamind2;
};

/// A copy of a template at the position and rotation of `place`; nothing if either is missing.
engine::ObjectRef createAt(engine::ObjectRef source, engine::ObjectRef place);

/// Writes the motion into the template, where it stays, and creates a copy at `place`.
engine::ObjectRef launch(engine::Template shot, Motion motion, engine::ObjectRef place);

}  // namespace game
