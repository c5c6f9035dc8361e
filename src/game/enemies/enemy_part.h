#pragma once

#include <initializer_list>
#include <span>

#include "engine/core/component.h"

namespace engine {
class Animator;
}

namespace game {

class EnemyAttack;
class EnemyBrain;
class EnemyHealth;
class EnemyMovement;

/// Names of animation booleans.
using Poses = std::vector<engine::Name>;

/// What the brain, the movement, the attack and the health of an enemy share: each other, and the figure's poses.
/// The four only work as a set, so an object that lacks one of them, or an animator, is reported and taken away.
class EnemyPart : public engine::Component {
public:
    void listNeeds(engine::Needs& needs) override;
    void onCreated() final;

    EnemyBrain& brain() const { return *brain_; }
    EnemyMovement& movement() const { return *movement_; }
    EnemyAttack& attacks() const { return *attacks_; }
    EnemyHealth& health() const { return *health_; }

    bool hasPose(engine::Name pose) const;
    /// The empty name, which `engine::entry` gives for a missing list entry, is passed over.
    void setPose(engine::Name pose, bool on = true) const;
    void clearPose(engine::Name pose) const { setPose(pose, false); }
    void clearPoses(std::span<const engine::Name> poses) const;
    void clearPoses(std::initializer_list<engine::Name> poses) const { clearPoses({poses.begin(), poses.size()}); }
    /// "TakeDamage1" to "TakeDamage3".
    void clearHurtPoses() const;
    /// "Slash1" to "Slash3".
    void clearSlashes() const;
    /// "KnockBack" and "GetUp".
    void clearFallPoses() const;
    /// "Idle", "Walking" and the hurt poses.
    void clearRestingPoses() const;
    /// Shows a pose for this long.
    engine::Routine holdPose(engine::Name pose, float length) const;
    /// "Idle" on and "Walking" off, and the other way round.
    void showStanding() const;
    void showWalking() const;
    engine::Name drawPose(const Poses& poses) const { return engine::entry(poses, random().index(poses)); }
    /// Shows or hides a hit word on the child "POPUP", if there is one.
    void setHitWord(engine::Name word, bool on) const;

protected:
    /// In place of `onCreated`. This part can reach the others, but they may not be able to reach it yet.
    virtual void onAssembled() {}

    engine::ObjectRef POPUP;

private:
    // Components of one object live and die together, so these need no checking.
    EnemyBrain* brain_ = nullptr;
    EnemyMovement* movement_ = nullptr;
    EnemyAttack* attacks_ = nullptr;
    EnemyHealth* health_ = nullptr;
    engine::Animator* animator_ = nullptr;
};

}  // namespace game
