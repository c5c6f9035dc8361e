#pragma once

#include "engine/core/world.h"
#include "game/start_limit.h"

namespace game {

/// Shows the banner at the object tagged "Midpoint".
void showBanner(engine::World& world, engine::ObjectRef banner);

/// How every won fight ends: the banner shows at the object tagged "Midpoint" and, after the wait, so does the gate.
///
///     start(victorySequence(world(), vic, GateTonext, engine::realSeconds(1)));
engine::Routine victorySequence(engine::World& world, engine::ObjectRef banner, engine::ObjectRef gate,
                                engine::Wait wait);

/// Waits for the end of a fight. It keeps the banner and the gate hidden until `celebrate`.
class VictoryWatcher : public engine::Component {
public:
    engine::ObjectRef vic;
    engine::ObjectRef GateTonext;

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;

protected:
    /// Starts the victory sequence. It may be called in every frame.
    void celebrate(engine::Wait wait);

private:
    StartLimit limit_;
};

}  // namespace game
