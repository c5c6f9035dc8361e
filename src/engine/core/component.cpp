/*
 * Turns a component's short requests into calls on its world's services, such as the scheduler,
 * the delayed calls, the tweens and the clock. Those requests reach the world through the owning
 * object, so the component must already belong to one. Calls by name go through listCalls instead.
 */
#include "engine/core/component.h"

#include <charconv>

#include "engine/core/delayed_calls.h"
#include "engine/core/population.h"
#include "engine/core/scheduler.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"

namespace engine {

Argument Argument::parse(std::string_view text) {
    Argument argument{text == "true" ? 1.F : 0.F, Name(text)};
    // Text that is no number leaves the value set above: "true" stays 1 and "menu" stays 0, while
    // "0.4" becomes 0.4.
    std::from_chars(text.data(), text.data() + text.size(), argument.number);
    // A method may want it as an int, so it has to fit one.
    argument.number = std::isnan(argument.number) ? 0 : std::clamp(argument.number, -1e9F, 1e9F);
    return argument;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object there is no world to tell, so only the flag changes.
    if (object_) world().population().syncSwitch(*this);
}

RoutineHandle Component::start(Routine routine) { return world().scheduler().start(object(), std::move(routine)); }

void Component::stop(RoutineHandle handle) { world().scheduler().stop(handle); }

// The empty period makes this a single call.
void Component::callAfter(Name method, float seconds) { world().delayedCalls().add(*this, method, seconds, {}); }

void Component::callRepeating(Name method, float firstAfter, float period) {
    world().delayedCalls().add(*this, method, firstAfter, period);
}

bool Component::call(Name method, const Argument& argument) {
    // The walk runs the method as soon as listCalls offers its name; later entries of that name
    // are passed over.
    Calls calls(*this, method, &argument);
    listCalls(calls);
    return calls.found();
}

void Component::play(Tween tween) { world().tweens().add(Handle(this), std::move(tween)); }

float Component::frameTime() const { return world().clock().frameTime(); }

Random& Component::random() const { return world().random(); }

ObjectRef Component::findByTag(Name tag) const { return world().findByTag(tag); }

ObjectRef Component::findByName(Name name) const { return world().findByName(name); }

void Component::loadScene(int index) const { world().loadScene(index, type_); }

void Component::loadScene(std::string_view name) const { world().loadScene(name, type_); }

const Log& Component::worldLog() const { return world().log(); }

}  // namespace engine
