#pragma once

#include <span>
#include <vector>

#include "engine/input/controls.h"

namespace engine {

/// The keyboard, pads, touch screen and mouse as plain values. The platform, a test, a replay or the bot feeds them
/// at any time, and the game sees the change from the next frame on.
class Devices {
public:
    void setKey(Key key, bool down);
    void setPadButton(int pad, PadButton button, bool down);
    void setPadAxis(int pad, PadAxis axis, float value);
    /// Puts a finger down or moves it. Positions are in screen space.
    void setTouch(int id, Vec2 position);
    void liftTouch(int id);
    void moveMouse(Vec2 position);
    void setMouseButton(bool down);
    /// For a pad that is pulled out.
    void releasePad(int pad);
    /// For a window that loses the focus.
    void releaseAll();

    void beginFrame();

    const ButtonState& key(Key key) const { return keys_[key].state(); }
    const ButtonState& padButton(int pad, PadButton button) const { return padAt(pad).buttons[button].state(); }
    bool heldOnAnyPad(PadButton button) const;
    /// Zero inside the dead zone.
    Vec2 stick(int pad) const { return padAt(pad).stick; }
    /// Fingers and the held mouse, oldest first.
    std::span<const Touch> pointers() const { return pointers_; }
    /// Fingers only.
    std::span<const Touch> touches() const { return touches_; }
    Vec2 mousePosition() const { return mouse_; }
    bool mouseMoved() const { return mouseMoved_; }
    Device lastUsed() const { return lastUsed_; }
    int lastUsedPad() const { return lastUsedPad_; }

private:
    struct Pad {
        PerEach<PadButton, Switch> buttons{};
        PerEach<PadAxis, float> axes{};
        Vec2 stick;
    };
    /// A pointer as it was last reported.
    struct Contact {
        int id = 0;
        Vec2 landing;
        Vec2 position;
        bool lifted = false;
        std::optional<Touch> shown{};
    };

    const Pad& padAt(int pad) const { return pads_.at(static_cast<std::size_t>(pad)); }
    Pad* findPad(int pad) { return pad >= 0 && pad < padCount ? &pads_[static_cast<std::size_t>(pad)] : nullptr; }
    void notePad(int pad);
    Contact* findContact(int id);
    void setContact(int id, Vec2 position);
    void advanceContacts();

    PerEach<Key, Switch> keys_{};
    std::array<Pad, padCount> pads_{};
    std::vector<Contact> contacts_;
    std::vector<Touch> pointers_;
    std::vector<Touch> touches_;
    Vec2 reportedMouse_;
    Vec2 mouse_;
    bool mouseMoved_ = false;
    Device lastUsed_ = Device::Keyboard;
    int lastUsedPad_ = 0;
};

}  // namespace engine
