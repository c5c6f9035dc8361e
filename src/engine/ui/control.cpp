/*
 * Keeps the state by which a control and the input system meet: the pointer that holds it, the
 * number of its last selection and the frame in which it was shown. `Ui` reads them to deal out
 * input and focus.
 */
#include "engine/ui/control.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {

void Control::listFields(Fields& fields) {
    fields("size", size)("interactable", interactable)("focusable", focusable)("first", first);
    fields("focusMark", focusMark)("greyedTint", greyedTint)("focusSound", focusSound)("pressSound", pressSound);
}

void Control::onSwitchedOn() {
    shownInFrame_ = world().clock().frame();
    if (world().ui().focused() != Ref<Control>(this)) focusMark.hide();
    if (first) select();
}

void Control::restyle(Look& look) const {
    if (!interactable) look.tint = look.tint * greyedTint;
}

void Control::select() { selectedAt_ = world().ui().nextSelection(); }

void Control::letGo(bool clicked) {
    // The pointer is emptied before the call, so `onLetGo` runs once for each hold, even though
    // `Ui` calls this in every frame for a control that cannot be used.
    if (std::exchange(pointer_, {})) onLetGo(clicked);
}

void Control::playSound(SoundClip sound) const {
    if (const Ref<AudioSource> source = object().componentInParents<AudioSource>()) source->playOneShot(sound);
}

}  // namespace engine
