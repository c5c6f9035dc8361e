/*
 * Carries out what a control's bindings ask for and checks beforehand that their calls have
 * somewhere to go. Both use `receiverOf`, so the check follows the same search as the call itself.
 */
#include "engine/ui/binding.h"

namespace engine {
namespace {

ObjectRef receiverOf(const Binding& binding, const Object& control) {
    // A named target is final: if it does not list the call, the parents are not searched and
    // `fire` calls nothing.
    if (binding.target) return binding.target->listsCall(binding.call) ? binding.target : nullptr;
    ObjectRef receiver = control;
    while (receiver && !receiver->listsCall(binding.call)) receiver = receiver->parent();
    return receiver;
}

}  // namespace

void fire(const Bindings& bindings, const Object& control, float value) {
    for (const Binding& binding : bindings) {
        binding.hide.hide();
        binding.show.show();
        if (const ObjectRef receiver = binding.call.empty() ? nullptr : receiverOf(binding, control)) {
            receiver->call(binding.call,
                           binding.value.empty() ? Argument{value} : Argument::parse(binding.value.text()));
        }
    }
}

void listBindingNeeds(Needs& needs, const Bindings& bindings, const Object& control) {
    for (const Binding& binding : bindings) {
        needs.that(binding.call.empty() || receiverOf(binding, control),
                   join("a target that lists the call ", binding.call));
    }
}

}  // namespace engine
