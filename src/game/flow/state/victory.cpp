/*
 * Runs the end of a won fight. A VictoryWatcher hides the banner and the gate at the start, and
 * celebrate later starts the routine that shows them one after the other.
 */
#include "game/flow/state/victory.h"

#include "game/tags.h"

namespace game {

void showBanner(engine::World& world, engine::ObjectRef banner) {
    // Without a midpoint the banner keeps its own position and is still shown.
    if (const engine::ObjectRef midpoint = world.findByTag(tag::Midpoint); midpoint && banner) {
        banner->setPosition(midpoint->position());
        banner->z = midpoint->z;
    }
    banner.show();
}

// The references are taken by value because the routine outlives the call; the world is not copied
// and must outlast the wait.
engine::Routine victorySequence(engine::World& world, engine::ObjectRef banner, engine::ObjectRef gate,
                                engine::Wait wait) {
    showBanner(world, banner);
    co_await wait;
    gate.show();
}

void VictoryWatcher::listFields(engine::Fields& fields) { fields("vic", vic)("GateTonext", GateTonext); }

void VictoryWatcher::listNeeds(engine::Needs& needs) {
    needs.tagged(tag::Midpoint).filled(static_cast<bool>(vic), "vic");
    needs.filled(static_cast<bool>(GateTonext), "GateTonext");
}

void VictoryWatcher::onStart() {
    vic.hide();
    GateTonext.hide();
}

void VictoryWatcher::celebrate(engine::Wait wait) {
    // A real-time wait starts without asking the limit; any other wait has to pass it first.
    if (wait.base == engine::TimeBase::Real || limit_.allows(world().clock())) {
        start(victorySequence(world(), vic, GateTonext, wait));
    }
}

}  // namespace game
