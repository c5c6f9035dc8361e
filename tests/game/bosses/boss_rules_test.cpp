// Rules that hold for several bosses alike.
#include "champion_bout.h"
#include "game/enemies/brain/melee_brain.h"

namespace game {
namespace {

using engine::join;
using engine::Name;
using testing_support::ChampionBout;

// Each of these has a MeleeBrain, which Solo::mind() needs.
const std::string brawlers[] = {
    "kim", "dirk", "zoem", "landlord/first_form", "landlord/bottom", "landlord/last_form", "pelktello/pelktello"};

/// One boss at the fighter's near slot, who stands idle and has found the fighter's health.
class Solo : public ChampionBout {
public:
    // He starts hidden so that his state can be set right after he is shown, before another frame
    // lets him walk. The 1.1 seconds then give him time to find the fighter.
    explicit Solo(const std::string& kind)
        : ChampionBout(join("[{name: Boss, extends: bosses/", kind, ", at: [5.4, -2.7], active: false}]")) {
        find("Boss").show();
        mind().myState = State::idle;
        mind().clearHurtPoses();
        run(1.1F);
    }

    MeleeBrain& mind() { return get<MeleeBrain>("Boss"); }

    // Prepares an attack that the brain begins on a following step. The ring has to be chosen
    // before the slot, which is looked up within it, and the state comes last.
    void attack(int attackStyle) {
        movement("Boss").DescideNo = ring::near;
        movement("Boss").FindClosestUnoccupiedSlot();
        mind().attackStyle = attackStyle;
        mind().isAnimOff = true;
        mind().myState = State::attack;
    }
};

TEST(Bosses, WithoutAFighterABlowDoesNothingAndNobodyWalks) {
    for (const std::string& kind : brawlers) {
        SCOPED_TRACE(kind);
        Solo bout(kind);
        bout.attack(style::normal);
        // Two steps let the attack get under way with a fighter present, so the brain holds on to
        // someone who then disappears.
        bout.step(2);
        bout.body(0).remove();
        bout.step();
        const engine::Vec2 place = bout.find("Boss")->position();
        // The blows are called directly, as an animation would do in mid-swing, and must cope with
        // having no target.
        bout.mind().attacks().AttactDamage();
        bout.mind().attacks().KnockBack();
        bout.mind().myState = State::moveToPlayer;
        bout.run(4);
        EXPECT_EQ(bout.find("Boss")->position(), place);
    }
}

TEST(Bosses, EmptyPoseListsCostOnlyThePoses) {
    for (const std::string& kind : brawlers) {
        SCOPED_TRACE(kind);
        Solo bout(kind);
        EnemyHealth& health = bout.health("Boss");
        // With no poses to pick from, choosing one must not index into an empty list, and the
        // attack must still run its course.
        health.attacks().attackAnimations = health.attacks().knockBackAnimations = {};
        health.damNumber = health.popUpNumber = {};
        bout.attack(style::normal);
        bout.mind().StartAttack();
        bout.run(6);

        // Lowers any guard left from the six seconds before, so that the blow is sure to cost
        // health.
        health.Invulnarable = false;
        const int before = health.CurrentHealth;
        health.KnockBackAttack();
        EXPECT_LT(health.CurrentHealth, before);
        // Being ready to attack and open to hits again shows that he got up without a pose to end
        // the fall.
        EXPECT_TRUE(bout.runUntil([&] { return health.attacks().attack && health.canhit; }, 4));
    }
}

TEST(Bosses, AComboIsThreeBlowsOnTheSpotAndIsNotWastedOnABlock) {
    for (const std::string kind : {"kim", "dirk", "landlord/bottom", "landlord/last_form"}) {
        for (const bool blocks : {false, true}) {
            SCOPED_TRACE(join(kind, blocks));
            Solo bout(kind);
            if (blocks) bout.hold(0, engine::Action::Block);
            bout.run(0.2F);
            // Short waits keep the end of the combo within the 0.4 seconds allowed below.
            bout.mind().TimeToStopAttack = bout.mind().TimeToStopKnockBack = 0.3F;
            bout.attack(style::combo);
            bout.step();
            // A combo roots him to the spot, so being free to move means that the block kept it
            // from starting.
            EXPECT_EQ(bout.movement("Boss").canMove, blocks);
            if (blocks) continue;

            // Each wait starts where the one before it ended, so the poses have to come in this
            // order.
            for (const Name blow : {pose::Slash1, pose::Slash2, pose::Slash3}) {
                EXPECT_TRUE(bout.runUntil([&] { return bout.mind().hasPose(blow); }, 1));
                // The last form falls back after the first blow, combo or not.
                EXPECT_TRUE(!bout.movement("Boss").canMove || kind == "landlord/last_form");
            }
            EXPECT_TRUE(bout.runUntil([&] { return bout.movement("Boss").canMove; }, 0.4F));
        }
    }
}

TEST(Bosses, TheLandlordsBodiesGetUpWithTwentyAndOnlyTheLastKeepsItsGuard) {
    for (const std::string form : {"first_form", "top", "bottom", "last_form"}) {
        SCOPED_TRACE(form);
        Solo bout("landlord/" + form);
        EnemyHealth& health = bout.health("Boss");
        health.CurrentHealth = 15;
        health.KnockBackAttack();
        // The blow takes 10, which leaves him alive with 5, so the later 20 can only come from
        // getting up.
        EXPECT_EQ(health.CurrentHealth, 5);
        // The two waits together put the moment he can be hit again between 3.1 and 3.4 seconds
        // after the blow.
        EXPECT_FALSE(bout.runUntil([&] { return health.canhit; }, 3.1F));
        EXPECT_TRUE(bout.runUntil([&] { return health.canhit; }, 0.3F));
        EXPECT_EQ(health.CurrentHealth, 20);
        EXPECT_EQ(health.Invulnarable, form == "last_form");
    }
}

TEST(Bosses, StandingThroughAPauseBeginsNoNewWaits) {
    Solo bout("pelktello/pelktello");
    bout.mind().HasMovedToPlayer = true;
    bout.mind().myState = State::moveToPlayer;
    ASSERT_TRUE(bout.runUntil([&] { return bout.mind().NoOfPlayWalk > 0; }, 1));
    bout.timeScale() = 0;
    bout.step(200);
    // The count was above 0 before the pause, so 200 more frames take it past 200. Had it started
    // afresh on the way, it would be lower.
    EXPECT_GT(bout.mind().NoOfPlayWalk, 200) << "each fresh count would have begun one";
}

}  // namespace
}  // namespace game
