#pragma once

#include "engine/core/component.h"

namespace game {

/// A gap that fighter 1 must jump. One who is still over it 0.3 s after the jump falls and is put back, unhurt.
class jumpObsticle : public engine::Component {
public:
    engine::ObjectRef Box;  ///< The wall that keeps walkers out; a jump takes it away.
    engine::ObjectRef respawnPoint;
    engine::ObjectRef Player;
    bool HasJumped = false;
    bool IsStillInC = false;  ///< The fighter is falling.
    bool CanRespawn = false;
    engine::RoutineHandle Check;

    void listFields(engine::Fields& fields) override { fields("Box", Box)("respawnPoint", respawnPoint); }
    void onStart() override { IsStillInC = CanRespawn = false; }
    void onFrame() override;
    void onTriggerStay(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;

    void checkStillIn() { Check = start(IsStillIn()); }
    void StopRoutine() { stop(std::exchange(Check, {})); }

private:
    engine::Routine IsStillIn();
    engine::Routine CanRespawnplayer();
};

}  // namespace game
