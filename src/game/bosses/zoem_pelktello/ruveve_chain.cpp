/*
 * Runs a chain of forms in which a nearly beaten one gives way to the next. `links` pairs each
 * form with its successor and the flag of that hand-over, and the other methods work through those
 * pairs. A frame looks at just the pair that `NoOfRespawn` selects, and the count moves on before
 * the timed routine that does the swap.
 */
#include "game/bosses/zoem_pelktello/ruveve_chain.h"

#include "engine/animation/animator.h"
#include "game/enemies/street/street_health.h"
#include "game/poses.h"

namespace game {

using namespace engine;

namespace {

constexpr int nearlyBeaten = 10;
constexpr int entranceChild = 4;

bool isNearlyBeaten(ObjectRef form) {
    const auto health = form.component<aiHealthManager>();
    return health && health->CurrentHealth <= nearlyBeaten;
}

ObjectRef entranceBeside(ObjectRef form) { return form ? form->childAt(entranceChild) : ObjectRef(); }

void setPose(ObjectRef form, Name pose, bool on) { AnimatorRef(form.component<Animator>()).set(pose, on); }

}  // namespace

void RuveveSpawn::listFields(Fields& fields) {
    fields("Ruveve", Ruveve)("Ruveve2", Ruveve2)("Ruveve3", Ruveve3)("Ruveve4", Ruveve4)("Ruveve5", Ruveve5);
    fields("NoOfRespawn", NoOfRespawn);
}

void RuveveSpawn::listNeeds(Needs& needs) {
    for (const Link& link : links()) {
        needs.filled(link.from && link.to, "every form");
        needs.that(!link.from || entranceBeside(link.from), "a fifth child on every form but the last");
        // The next form is watched from the frame after its hand-over starts, while it is still
        // hidden, so one that begins at 10 or less would be replaced straight away.
        needs.that(!isNearlyBeaten(link.from) && !isNearlyBeaten(link.to), "a CurrentHealth above 10 on every form");
    }
}

// `started` is a reference, so writing it through a link changes the component's own flag although
// the array itself is temporary.
std::array<RuveveSpawn::Link, 4> RuveveSpawn::links() {
    return {{{Ruveve, Ruveve2, hasinstRuveve2},
             {Ruveve2, Ruveve3, hasinstRuveve3},
             {Ruveve3, Ruveve4, hasinstRuveve4},
             {Ruveve4, Ruveve5, hasinstRuveve5}}};
}

void RuveveSpawn::onStart() {
    for (const Link& link : links()) {
        link.started = false;
        link.to.hide();
    }
}

void RuveveSpawn::onFrame() {
    const auto chain = links();
    const auto current = static_cast<std::size_t>(NoOfRespawn);
    // At 1 the pair is `Ruveve2` and `Ruveve3`; at 4 the chain is over, as the last form has no
    // successor.
    if (current >= chain.size()) return;
    const Link& link = chain.at(current);
    if (!isNearlyBeaten(link.from)) return;
    // The old form stays at low health during its hand-over, so without this step the next frame
    // would pick the same pair again.
    ++NoOfRespawn;
    if (!std::exchange(link.started, true)) start(handOver(link.from, link.to));
}

Routine RuveveSpawn::handOver(ObjectRef from, ObjectRef to) {
    setPose(from, pose::KnockBack, true);
    co_await seconds(0.5F);
    to.hide();
    // The position is read half a second into the fall, so the new form appears beside the place
    // the old one has reached by then.
    if (const ObjectRef entrance = entranceBeside(from); entrance && to) to->setPosition(entrance->position());
    co_await seconds(0.5F);
    to.show();
    setPose(to, pose::Respawn, true);
    setPose(from, pose::KnockBack, false);
    // The new form is shown after 1.0 seconds and the old one hidden after 1.1, so both are
    // visible for a tenth of a second.
    co_await seconds(0.1F);
    setPose(to, pose::Respawn, false);
    from.hide();
}

}  // namespace game
