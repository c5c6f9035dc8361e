// The four hit tests of `FighterCombat`: what each blow does to each kind of target.

#include <array>

#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "game/fighters/feedback/blow_effects.h"
#include "game/fighters/fighter.h"
#include "game/fighters/hit_target.h"
#include "game/fighters/hud/headsup.h"
#include "game/tags.h"

namespace game {

namespace {

using Kind = HitTarget::Kind;

/// What a blow does to the striker's own invulnerability.
enum class Cover {
    None,
    Guarded,  ///< Raised for the call and cleared after it, whatever it was before. It always earns stamina.
    Raised,   ///< Raised and left so.
};

/// How one blow is dealt to one kind of target.
struct Move {
    bool knocksDown = false;
    Cover first = Cover::None;  ///< When fighter 1 strikes.
    // Follows `first` unless a move names it. So `guarded` covers both fighters, while `zoemDash`
    // names only this one and leaves fighter 1 uncovered.
    Cover second = first;
    bool earnsStamina = false;
    std::string_view logBefore{};
    std::string_view logAfter{};
};

constexpr std::string_view bossLog = "has reached boss attack";
constexpr std::string_view enemyLog = "Enemy Distroy reached";

constexpr Move plain{};
constexpr Move earning{.earnsStamina = true};
constexpr Move guarded{.first = Cover::Guarded};
constexpr Move guardedFloor{.knocksDown = true, .first = Cover::Guarded};
constexpr Move streetStrike{.first = Cover::Guarded, .logAfter = enemyLog};
// Raised cover outlasts the blow. Within these tests, only a later blow with Guarded cover takes
// it down again.
constexpr Move bowlOver{.knocksDown = true, .first = Cover::Raised, .logAfter = enemyLog};
constexpr Move williamHit{.first = Cover::Guarded, .logBefore = bossLog};
constexpr Move williamFloor{.knocksDown = true, .first = Cover::Guarded, .logBefore = bossLog};
constexpr Move williamDash{.knocksDown = true, .first = Cover::Raised, .logAfter = "Distroy reached"};
constexpr Move zoemDash{.knocksDown = true, .second = Cover::Raised, .logAfter = "Zoem dashs reached"};
// Both fighters gain stamina, and fighter 2 is covered as well. Guarded cover and `earnsStamina`
// together still pay only once.
constexpr Move eddyHeavy{.second = Cover::Guarded, .earnsStamina = true};
constexpr Move eddyDash{.second = Cover::Raised};

/// In the order of `Blow`: strike, elbow, finisher, dash.
using Moves = std::array<Move, 4>;

constexpr Moves streetMoves{streetStrike, guardedFloor, guardedFloor, bowlOver};
constexpr Moves alwaysEarning{earning, earning, earning, earning};
constexpr Moves alwaysGuarded{guarded, guarded, guarded, guarded};

// What one boss-like tag gets from each of the four blows. The object must also carry a target of
// this `kind`, or the row does nothing.
struct Row {
    engine::Name tag;
    Moves moves;
    Kind kind = Kind::Other;
};

// "Enemy" and "Break" have no row because `apply` sends them through `hitProp` and
// `hitStreetEnemy` instead. A row deals its move directly, without the guard and invulnerability
// checks made there.
constexpr std::array rows{
    Row{tag::Boss, {williamHit, williamHit, williamFloor, williamDash}},
    Row{tag::Range, {guarded, guarded, guardedFloor, bowlOver}},
    Row{tag::ZoemDorv, {guarded, guarded, guardedFloor, zoemDash}},
    Row{tag::EddyBoss, {earning, eddyHeavy, eddyHeavy, eddyDash}},
    Row{tag::Pelktello, alwaysEarning},
    Row{tag::Vosktoid, alwaysEarning, Kind::StreetEnemy},
    Row{tag::MegaManP1, alwaysEarning},
    Row{tag::MegaManP2Bottom, alwaysEarning},
    Row{tag::MegaManP3, alwaysEarning},
    Row{tag::Kim, alwaysGuarded},
    Row{tag::Dirk, alwaysGuarded},
};

// Returns the first component of the wanted kind, or null. The kind matters because a prop and a
// street enemy can both sit under the tag "Enemy", and each has its own rules.
HitTarget* findTarget(const engine::Object& object, Kind kind) {
    for (const auto& component : object.components()) {
        auto* target = dynamic_cast<HitTarget*>(component.get());
        if (target && target->targetKind() == kind) return target;
    }
    return nullptr;
}

/// One blow meeting one object.
class Impact {
public:
    Impact(FighterCombat& combat, FighterHealth& health, Blow blow, engine::Object& struck)
        : combat_(combat), health_(health), blow_(blow), struck_(struck), second_(combat.isSecondFighter()) {}

    // The routes don't exclude one another. An object tagged "Enemy" is tried as a prop, then as a
    // street enemy, then against the rows, and each match deals a blow of its own. The elbow
    // passes props by.
    void apply() {
        const bool ofTheStreet = struck_.hasTag(tag::Enemy) || struck_.hasTag(tag::Break);
        if (ofTheStreet && blow_ != Blow::Elbow) hitProp();
        // Quirk: fighter 2's strike ignores the tag here, so it reaches a minion twice.
        if (ofTheStreet || (second_ && blow_ == Blow::Strike)) hitStreetEnemy();
        // The loop goes on after a match, so an object with two listed tags takes one blow for
        // each.
        for (const Row& row : rows) {
            if (!struck_.hasTag(row.tag)) continue;
            if (HitTarget* target = findTarget(struck_, row.kind)) deal(*target, moveFrom(row.moves));
        }
    }

private:
    // The value of `Blow` is the index, so the enum and each `Moves` list must keep the same
    // order. `at` throws if a fifth blow is added without a fifth entry.
    const Move& moveFrom(const Moves& moves) const { return moves.at(static_cast<std::size_t>(blow_)); }

    void hitProp() {
        HitTarget* prop = findTarget(struck_, Kind::Prop);
        if (!prop) return;
        deal(*prop, plain);
        if (!second_ || blow_ != Blow::Finisher) return;
        if (const auto headsup = combat_.findByTag(tag::Hud).component<HeadsupScript>()) headsup->comboanim();
    }

    // The guard is tested first, then invulnerability, and only then is the blow dealt. A dash
    // goes through a guard, but fighter 1's dash and finisher still stop at an invulnerable enemy;
    // fighter 2's do not.
    void hitStreetEnemy() {
        HitTarget* enemy = findTarget(struck_, Kind::StreetEnemy);
        if (!enemy) return;
        const bool firstStrikes = !second_ && blow_ == Blow::Strike;
        if (enemy->isGuarding() && blow_ != Blow::Dash) {
            // `health_` belongs to the striker, so a blocked strike turns back on fighter 1.
            // Fighter 2, and fighter 1's other blocked blows, only get the glancing effect.
            if (firstStrikes) health_.BasicAttackDamage();
            if (const auto effects = combat_.sibling<BlowEffects>()) effects->glancedOff(struck_);
            return;
        }
        const bool heavy = blow_ == Blow::Finisher || blow_ == Blow::Dash;
        if (heavy && !second_ && enemy->isInvulnerable()) return;

        // The elbow is the one blow that leaves the enemy its leave to attack.
        if (blow_ != Blow::Elbow) enemy->interruptAttack();
        deal(*enemy, moveFrom(streetMoves));
        // This buzz comes on top of the one in `count`, and is given even when `canhit` is clear.
        if (firstStrikes) combat_.vibrate();
        if (const auto body = struck_.component<engine::Body>(); body && blow_ == Blow::Dash) body->mass = 0;
    }

    // Deals the blow and settles everything that follows from it. Health is read first so that the
    // change can be seen afterwards, and cover goes up before the target reacts. The target is
    // read again after the blow, so its handler must not destroy it on the spot.
    void deal(HitTarget& target, const Move& move) {
        const Cover cover = second_ ? move.second : move.first;
        const int healthBefore = target.remainingHealth();
        if (!move.logBefore.empty()) combat_.log(move.logBefore);
        if (cover != Cover::None) health_.Invulnarable = true;
        move.knocksDown ? target.KnockBackAttack() : target.BasicAttackDamage();
        count(target);
        if (!move.logAfter.empty()) combat_.log(move.logAfter);
        if (move.earnsStamina || cover == Cover::Guarded) combat_.currentStamina += combat_.basicAttackStaminaGain;
        if (cover == Cover::Guarded) health_.Invulnarable = false;

        // A target going from 50 to 40 was hurt and gets the effects; one that stays at 50 does
        // not. A target that keeps the default `remainingHealth` reads 0 both times, so only the
        // test for props lets such a target through.
        const bool landed = target.targetKind() == Kind::Prop || target.remainingHealth() != healthBefore;
        if (const auto effects = combat_.sibling<BlowEffects>(); effects && landed) effects->landed(blow_, struck_);
    }

    /// The dash counts whatever it touches, without a buzz.
    void count(const HitTarget& target) {
        if (blow_ != Blow::Dash) {
            if (!target.canhit) return;
            combat_.vibrate();
        }
        // Counts targets, not swings: a strike that meets three targets with `canhit` set adds 3.
        // `HeadsupScript` shows this counter and sets it back to 0 when the combo ends.
        ++combat_.hits;
    }

    FighterCombat& combat_;
    FighterHealth& health_;
    Blow blow_;
    engine::Object& struck_;
    bool second_;
};

}  // namespace

// Gathers what the blow touches and gives each result its own `Impact`. The elbow starts from its
// own point, and only the strike uses the basic range. The guard must stay ahead of the lines that
// dereference the origin and `health`.
void FighterCombat::hitTest(Blow blow) {
    const engine::ObjectRef origin = blow == Blow::Elbow ? _elbowPosition : _attackPosition;
    if (!isWhole() || !origin) return;
    const float radius = blow == Blow::Strike ? BasicAttackRange : KnockBackAttackRange;
    const float length = blow == Blow::Dash ? 1 : 0.5F;
    // The circle is swept along positive y, by 1 for a dash and 0.5 for the rest, so it reaches
    // farther that way than its radius alone.
    for (const auto& hit : world().physics().circleCastAll(origin->position(), radius, {0, 1}, length, enemyMask)) {
        if (hit.object) Impact(*this, *health, blow, *hit.object).apply();
    }
    if (blow == Blow::Dash) log("Damage area reached");
}

}  // namespace game
