#pragma once

namespace game {

/// A component that the fighters' blows can reach. The object's tag decides what each blow does to it.
class HitTarget {
public:
    enum class Kind {
        Prop,         ///< Breakable; tagged "Enemy" or "Break".
        StreetEnemy,  ///< Tagged "Enemy", "Break" or "Vosktoid".
        Other,        ///< The ranged enemy and the bosses, each under a tag of its own.
    };

    virtual ~HitTarget() = default;

    virtual Kind targetKind() const { return Kind::Other; }
    virtual void BasicAttackDamage() = 0;
    virtual void KnockBackAttack() { BasicAttackDamage(); }
    /// A blow that changes it has landed, and gets a spark and a sound. Props need none: every blow on them lands.
    virtual int remainingHealth() const { return 0; }

    // Asked of street enemies only.
    virtual bool isGuarding() const { return false; }
    virtual bool isInvulnerable() const { return false; }
    /// Takes away its state machine's leave to attack.
    virtual void interruptAttack() {}

    /// Read right after a blow: while it is clear, the blow does not count towards the combo.
    bool canhit = true;
};

}  // namespace game
