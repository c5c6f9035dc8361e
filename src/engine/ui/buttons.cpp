/*
 * Brings clicks, the Confirm action, shortcuts and the Back action together in `press`, and keeps
 * a toggle's state in step with its mark and its neighbours. Bindings run from here through
 * `fire`, and may change the scene while they do.
 */
#include "engine/ui/buttons.h"

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

void Pressable::listFields(Fields& fields) {
    Control::listFields(fields);
    fields("feedback", feedback);
}

void Pressable::restyle(Look& look) const {
    Control::restyle(look);
    if (isHeld()) look.transform = look.transform * Transform::of({}, 0, {0.95F, 0.95F});
}

void Pressable::press() {
    // The one test for every way of pressing, so the callers need none of their own.
    if (!interactable) return;
    playSound(pressSound);
    fire(feedback, object());
    onPressed();
}

void Pressable::onLetGo(bool clicked) {
    if (clicked) press();
}

bool Pressable::onMenu(MenuAction action) {
    if (action == MenuAction::Confirm) press();
    // Confirm counts as handled even if the control cannot be used just now.
    return action == MenuAction::Confirm;
}

void Button::listFields(Fields& fields) {
    Pressable::listFields(fields);
    fields("onPress", onPress)("shortcut", shortcut)("back", back);
}

void Button::onUsable() {
    const Input& input = world().input();
    if ((back && input.menu(MenuAction::Back)) || (!shortcut.empty() && input.button(shortcut).pressed)) press();
}

void Toggle::listFields(Fields& fields) {
    Pressable::listFields(fields);
    fields("on", on_)("onChange", onChange)("mark", mark)("exclusive", exclusive);
}

void Toggle::setOn(bool on) {
    // The new state is stored before anything else runs, so a binding that sets the same state
    // again ends here.
    if (std::exchange(on_, on) == on) return;
    mark.setActive(on);
    if (const ObjectRef group = object().parent(); on && exclusive && group) {
        // By index: a neighbour's binding may add to the group.
        for (int index = 0; group->childAt(index); ++index) {
            const Ref<Toggle> other = group->childAt(index).component<Toggle>();
            // Neighbours fire their own `onChange` with 0 before this toggle fires 1. Switching
            // off never enters this loop, so it does not spread further.
            if (other && other.get() != this && other->exclusive) other->setOn(false);
        }
    }
    fire(onChange, object(), on ? 1 : 0);
}

}  // namespace engine
