#pragma once

#include <optional>

#include "engine/input/controls.h"
#include "engine/ui/binding.h"
#include "engine/ui/widget.h"

namespace engine {

/// A widget that takes input. A finger or the mouse that comes down on it stays with it until it is lifted.
class Control : public Widget {
public:
    Vec2 size;  ///< The box around its object in which it can be hit.
    bool interactable = true;
    bool focusable = true;  ///< Keys and pads can reach it.
    bool first = false;     ///< Takes the focus whenever it is shown.
    ObjectRef focusMark;    ///< Shown while it has the focus.
    Color greyedTint;       ///< While it is not interactable.
    // Played on the nearest `AudioSource` at or above its object.
    SoundClip focusSound;
    SoundClip pressSound;

    void listFields(Fields& fields) override;
    void listCalls(Calls& calls) override { calls("select", &Control::select); }
    void onSwitchedOn() override;
    void onSwitchedOff() override { letGo(); }
    void restyle(Look& look) const override;

    /// Gives it the focus, now or as soon as it shows.
    void select();
    bool covers(Vec2 screenPoint) const { return Rect::around({}, size).contains(local(screenPoint)); }
    bool isHeld() const { return pointer_.has_value(); }

protected:
    /// A pointer has come down on it or is still down. Points are in its object's own space.
    virtual void onHold(Vec2 /*point*/) {}
    /// The pointer is gone; `clicked` if it was lifted over the control.
    virtual void onLetGo(bool /*clicked*/) {}
    /// A menu action while it has the focus. Answers whether it used it up.
    virtual bool onMenu(MenuAction /*action*/) { return false; }
    /// Once a frame while it can be used, focused or not.
    virtual void onUsable() {}

    void playSound(SoundClip sound) const;

private:
    friend class Ui;

    Vec2 local(Vec2 screenPoint) const { return object().transform().localPoint(screenPoint); }
    void letGo(bool clicked = false);

    std::optional<int> pointer_;
    std::uint64_t selectedAt_ = 0;
    std::uint64_t shownInFrame_ = 0;
};

}  // namespace engine
