#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A control that acts when it is clicked, tapped or confirmed.
class Pressable : public Control {
public:
    Bindings feedback;  ///< What comes with every press, whatever the control is for.

    void listFields(Fields& fields) override;
    void restyle(Look& look) const override;
    /// Acts as a press does, unless it is not interactable.
    void press();

protected:
    virtual void onPressed() = 0;
    void onLetGo(bool clicked) override;
    bool onMenu(MenuAction action) override;
};

class Button : public Pressable {
public:
    Bindings onPress;
    Name shortcut;      ///< A virtual button or key that presses it too.
    bool back = false;  ///< The menu's back action presses it too.

    void listFields(Fields& fields) override;
    void listNeeds(Needs& needs) override { listBindingNeeds(needs, onPress, object()); }

protected:
    void onPressed() override { fire(onPress, object()); }
    void onUsable() override;
};

class Toggle : public Pressable {
public:
    Bindings onChange;
    ObjectRef mark;  ///< Shown while it is on.
    /// Of the exclusive toggles under one parent one is on at a time, and a press never switches that one off.
    bool exclusive = false;

    void listFields(Fields& fields) override;
    void listNeeds(Needs& needs) override { listBindingNeeds(needs, onChange, object()); }
    void onCreated() override { mark.setActive(on_); }

    bool isOn() const { return on_; }
    /// A change calls the bindings.
    void setOn(bool on);

protected:
    void onPressed() override { setOn(exclusive || !on_); }

private:
    bool on_ = false;
};

}  // namespace engine
