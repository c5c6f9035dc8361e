#pragma once

#include "engine/core/component.h"

namespace engine {

/// One thing that a control does: `{target: Launcher, call: Singleplayer, value: 1}`, `{show: Levels}` or
/// `{hide: Title}`. Without a target the call goes to the nearest object, from the control upwards, that lists it.
struct Binding {
    ObjectRef target;
    Name call;
    Name value;  ///< Without one, a slider or toggle passes its own.
    ObjectRef show;
    ObjectRef hide;

    void listFields(Fields& fields) {
        fields("target", target)("call", call)("value", value)("show", show)("hide", hide);
    }
};

using Bindings = std::vector<Binding>;

/// Carries the bindings of a control out, in their order.
void fire(const Bindings& bindings, const Object& control, float value = 0);
void listBindingNeeds(Needs& needs, const Bindings& bindings, const Object& control);

}  // namespace engine
