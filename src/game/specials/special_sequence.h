#pragma once

#include "game/specials/held_special.h"
#include "game/specials/per_special.h"
#include "game/specials/side.h"
#include "game/specials/staging.h"

namespace game {

/// A fighter's Special button: closes the camera in, holds the fighter and lets the held special's effect loose.
/// The effect does the damage and spends the special.
class SpecialSequence : public engine::Component {
public:
    float camSize = 0;  ///< What the camera closes in to.
    float offset = 0;   ///< How far the Midpoint is lowered meanwhile.
    int playerID;
    bool canspecial = false;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;
    void onFrame() override;

protected:
    explicit SpecialSequence(const Side& side) : playerID(side.player), side_(side) {}

private:
    bool findStage();
    bool isOutOfLives() const;
    engine::Routine dospecial();
    engine::Routine summon(PUSTATE special);

    Side side_;
    PerSpecial<engine::Template> effects_;
    engine::AnimatorRef myanim;
    engine::Ref<pickupManager> pkman;
    engine::ObjectRef firepoint;
    engine::Ref<GameManager> gm;
    engine::Ref<LevelSettings> level;
    staging::Rig CamSingle;
    staging::Rig MultiCam;
    engine::Ref<FighterMovement> rooted_;  ///< While the effect plays.
};

struct pickUpSpecial : SpecialSequence {
    pickUpSpecial() : SpecialSequence(firstSide) {}
};

struct pickUpSpecialP2 : SpecialSequence {
    pickUpSpecialP2() : SpecialSequence(secondSide) {}
};

}  // namespace game
