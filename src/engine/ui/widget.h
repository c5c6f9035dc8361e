#pragma once

#include "engine/core/component.h"

namespace engine {

class Painter;

/// How an object of a canvas is shown. Its children start from the same.
struct Look {
    Transform transform;
    Color tint;
};

/// A part of a screen. It sits on an object below a `Canvas`, whose positions are pixels of screen space, and objects
/// are drawn in the order of the tree.
class Widget : public Component {
public:
    /// Whether its object, with all below it, is neither seen nor pressed. Asked also while the widget is off.
    virtual bool veils() const { return false; }
    virtual void restyle(Look& /*look*/) const {}
    virtual void draw(Painter& /*painter*/, const Look& /*look*/) const {}
};

/// The root of a screen or overlay. Switched off, it shows nothing, but its objects stay active.
class Canvas : public Widget {
public:
    int order = 0;       ///< Higher is in front.
    bool modal = false;  ///< While it shows, the controls of canvases behind it rest.

    void listFields(Fields& fields) override { fields("order", order)("modal", modal); }
    bool veils() const override { return !isEnabled(); }
};

/// Switched off, it keeps fingers and the mouse from the controls below it.
class Raycaster : public Component {};

/// Shows its object only while one of these kinds of device was the last used; the object stays active.
class ShownFor : public Widget {
public:
    bool keyboard = false;  ///< The mouse counts as the keyboard.
    bool pad = false;
    bool touch = false;

    void listFields(Fields& fields) override { fields("keyboard", keyboard)("pad", pad)("touch", touch); }
    bool veils() const override;
};

/// Tints and fades its object with all below it.
class Tint : public Widget {
public:
    Color color;

    void listFields(Fields& fields) override { fields("color", color); }
    void restyle(Look& look) const override { look.tint = look.tint * color; }
};

/// Whether a widget on this object or above it veils it.
bool isVeiled(const Object& object);

}  // namespace engine
