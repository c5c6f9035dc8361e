/*
 * Plays the five Ruveve forms against a fighter in a small scene written as text. The RuveveSpawn
 * entry lists the forms in order, and one hands over to the next when its health runs low, so the
 * tests reach a later form by wearing down those before it. They time the handovers and the last
 * death, follow the baron's chair, and let a passive fighter lose to each form.
 */
#include "engine/animation/animator.h"
#include "game/bosses/zoem_pelktello/ruveve_chain.h"
#include "game/enemies/enemy_parts.h"
#include "support/tiny_game.h"

namespace game {
namespace {

using namespace engine;

constexpr const char* shop = R"(
  - {name: SpawnPoint, at: [30, -3]}
  - {name: Chain, RuveveSpawn: {Ruveve: Form 1, Ruveve2: Form 2, Ruveve3: Form 3, Ruveve4: Form 4, Ruveve5: Form 5}}
  - {name: Form 1, extends: bosses/ruveve/rookie, at: [36, -2], active: true}
  - {name: Form 2, extends: bosses/ruveve/comet, active: true}
  - {name: Form 3, extends: bosses/ruveve/bull}
  - {name: Form 4, extends: bosses/ruveve/baron}
  - {name: Form 5, extends: bosses/ruveve/champion})";

class Ruveve : public testing::Test, public testing_support::TinyGame {
protected:
    void SetUp() override { begin(1, shop); }

    ObjectRef form(int number) { return find(join("Form ", number)); }
    EnemyHealth& health(int number) { return *form(number).component<EnemyHealth>(); }
    // Lowering health to 10 makes a form hand over without a blow. The 1.2 seconds outlast the
    // handover, so the next form is out when its turn comes.
    void skipTo(int number) {
        for (int beaten = 1; beaten < number; ++beaten) {
            health(beaten).CurrentHealth = 10;
            run(1.2F);
        }
    }
};

TEST_F(Ruveve, AFormHandsOverAtTenHealthOrLessAndTheLastOneDies) {
    // At 11 the form must stay: a handover here would show below as an active Form 2.
    health(1).CurrentHealth = 11;
    run(2);
    for (const auto& [number, left] : {std::pair{1, 20}, {2, 11}, {3, 10}, {4, 5}}) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(runUntil([&, current = number] { return !health(current).Invulnarable; }, 2));
        health(number).CurrentHealth = left;
        health(number).BasicAttackDamage();
        // The next form comes on between 0.95 and 1.08 seconds after the blow and the old one is
        // gone by 1.18, so for a moment both are there.
        run(0.95F);
        EXPECT_FALSE(form(number + 1).isActive());
        run(0.13F);
        EXPECT_TRUE(form(number).isActive() && form(number + 1).isActive()) << "the wave must never look beaten";
        EXPECT_LT(distance(*form(number), *form(number + 1)), 0.5F);
        run(0.1F);
        EXPECT_FALSE(form(number).isActive());
    }
    run(1.3F);
    // Ten health sends off the earlier forms unaided, but the last one must stand until a blow
    // lands.
    health(5).CurrentHealth = 10;
    run(2);
    ASSERT_TRUE(form(5).isActive());
    health(5).BasicAttackDamage();
    EXPECT_TRUE(runUntil([&] { return !world().findByTag(tag::Enemy); }, 3));
}

TEST_F(Ruveve, TheBaronThrowsAChairAtWhoeverBacksOff) {
    skipTo(4);
    const auto baron = form(4).component<EnemyBrain>();
    ASSERT_TRUE(runUntil([&] { return baron->myState == State::attack && !baron->isAnimOff; }, 20));
    body(0)->setPosition(form(4)->position() - Vec2{5.5F, 0});
    ASSERT_TRUE(runUntil([&] { return bool(world().findByName("Chair(Clone)")); }, 4));
    const int before = fighter().health->CurrentHealth;
    EXPECT_TRUE(runUntil([&] { return fighter().health->CurrentHealth < before; }, 1));
}

class RuveveForm : public Ruveve, public testing::WithParamInterface<int> {};

TEST_P(RuveveForm, BeatsAFighterWhoOnlyStands) {
    skipTo(GetParam());
    EXPECT_TRUE(runUntil([&] { return fighter().health->CurrentHealth <= 0; }, 180));
}

INSTANTIATE_TEST_SUITE_P(Each, RuveveForm, testing::Range(1, 6));

}  // namespace
}  // namespace game
