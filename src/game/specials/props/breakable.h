#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/fighters/hit_target.h"
#include "game/specials/per_special.h"

namespace game {

/// A street prop that breaks after `HitNo` hits and leaves an item behind.
class Breakable : public engine::Component, public HitTarget {
public:
    int HitNo = 3;
    int NoOfHit = 0;
    bool basic = false;    ///< Holds food, whatever the stage.
    int randomNumber = 0;  ///< Its `Drop`; most stages draw their own.
    engine::ObjectRef PO;  ///< Where the item lands.

    Kind targetKind() const override { return Kind::Prop; }
    void BasicAttackDamage() override;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;

private:
    engine::Routine shake();
    engine::Routine shatter();
    void climbLadder(int scene);
    engine::Template chooseItem(bool twoPlayers);
    void drop();

    PerSpecial<engine::Template> items_;
    engine::AnimatorRef Anim;
    engine::Ref<engine::AudioSource> audioS;
    engine::Ref<SaveManager> Save;
};

}  // namespace game
