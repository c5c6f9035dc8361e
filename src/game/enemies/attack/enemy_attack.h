#pragma once

#include "game/enemies/enemy_part.h"
#include "game/enemies/slots/quarry.h"

namespace game {

class FighterHealth;

/// The impact events `AttactDamage`, `KnockBack` and `KnockPlayer`. The last two both knock a fighter down.
enum class Impact { Basic, KnockBack, KnockPlayer };

/// How one kind of attack component differs from another. The defaults are the street enemy's.
struct AttackTraits {
    float range = 3.5F;
    float leaveDistance = 2;
    /// A blow also needs the enemy to stand at one of the fighter's near slots.
    bool needsNearSlot = true;
    /// Blows go to the fighter of the last probe instead of the movement's target.
    bool aimsAtProbed = false;
    bool basicIsBlockable = true;
    bool knockDownIsBlockable = true;
    /// `_canCombo` spares fighter 1 the basic blow.
    bool comboSparesFighter1 = true;
    bool knockDownClearsHitWords = true;
    bool hasKnockPlayer = true;
    /// A knock-down event is logged whether or not it reaches anybody.
    bool logsKnockDowns = false;
};

/// An enemy's attack tuning, what its last probe saw, and the impact events with which its clips hurt a fighter.
/// The brain decides when a pose plays; the fighter's health knows how much a blow takes.
class EnemyAttack : public EnemyPart {
public:
    /// A blow lands up to this far from the fighter.
    float Range = 0;
    /// Distances from the near slot at which the brain starts and stops attacking.
    float distanceToStartAttackingPlayer = 0;
    float distanceToSwitchFromAttackToMove = 0;
    float timeBetweenAttacks = 0;
    float attacksBeforeKnockBack = 0;
    Poses attackAnimations;
    Poses knockBackAnimations;
    engine::LayerMask targetlayer;
    /// Cleared for the length of a hit reaction.
    bool attack = true;
    bool _canCombo = false;
    // Only the attack routine uses these.
    float kbtime = 0;
    float timeIntoAnimationToDamage = 0;
    float timeAfterDamageToStopAnimation = 0;
    int damage = 0;
    int knockBackDamage = 0;

    // What the last probe saw. One that finds nobody changes only `hasPlayer`.
    bool hasPlayer = false;
    engine::Name Playername;
    engine::ObjectRef PlayeCombat;
    bool blocking = false;
    bool playerInvurlnable = false;
    bool isPlayerHit = false;

    /// Swings since the last knock-down attack.
    int attackCount = 0;
    /// The attack routine is running.
    bool AnimationPlaying = false;

    explicit EnemyAttack(const AttackTraits& traits = {});

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;

    /// Looks for a fighter, or a fighter's near slot, around "MyAttackPos".
    void probe(float radius = 1.5F, float length = 0.5F);
    /// For a brain that makes a cast of its own: where to start, and taking in what it found. A slot of `ring` stands
    /// for the fighter who carries it.
    engine::Vec2 probeOrigin() const { return (attackPos ? *attackPos : object()).position(); }
    void readProbe(engine::ObjectRef found, Ring ring = Ring::Near);
    bool knockDownIsDue() const { return static_cast<float>(attackCount) >= attacksBeforeKnockBack; }
    /// Clears every pose of `attackAnimations` and `knockBackAnimations`.
    void clearAttackPoses() const;

    void AttactDamage() { strike(Impact::Basic); }
    void KnockBack() { strike(Impact::KnockBack); }
    void KnockPlayer() { strike(Impact::KnockPlayer); }
    void getPlayerHealth();
    void getPlayer2Health();
    void animPLaying() { AnimationPlaying = false; }

    /// The attack routine: probes, then plays a swing or the knock-down attack. The clip's event does the damage.
    virtual engine::Routine AttackPlayer(int dmg, int kbDMG, Poses atkAnim, Poses kbAnim, float timeToAtk,
                                         float timeEndAnim, bool canCombo);

protected:
    struct Victim {
        FighterHealth& health;
        bool isFighter1;
    };

    void onAssembled() override;

    /// An impact event: the reach test, then the block test, then the damage call.
    virtual void strike(Impact blow);
    virtual bool inReach(Impact blow) const;
    /// Writes the log line that names the victim.
    virtual void announce(Impact blow, const Victim& victim) const;
    virtual void meetBlock(const Victim& victim);
    /// Runs just before the damage call of a blow that lands.
    virtual void beforeHit(Impact /*blow*/, const Victim& /*victim*/) {}
    /// What reaches the fighter in a knock-down that lands from afar, such as a shockwave, where his spark shows;
    /// nothing for a fist or a foot.
    virtual engine::ObjectRef knockingThing(Impact /*blow*/) const { return {}; }

    // The pieces of the attack routine.
    /// Its probe is smaller than the brain's and does not look at the fighter's block.
    void probeForRoutine();
    /// Counts the swing and plays it; on a blocking fighter the enemy staggers.
    engine::Routine swing(Poses poses, float windUp, float followThrough, bool canCombo, bool clearsOtherPoses = true);
    engine::Routine knockDownSwing(Poses poses, float windUp, float followThrough);
    /// A delayed call of `animPLaying`.
    void finishSoon();

    engine::Ref<FighterHealth> playerHealth;
    engine::Ref<FighterHealth> playerHealth2;

private:
    engine::ObjectRef sweep(float radius, float length) const;
    void noteFighter(engine::ObjectRef fighter);
    void deliver(Impact blow, const Victim& victim);

    AttackTraits traits_;
    engine::ObjectRef attackPos;
};

}  // namespace game
