/*
 * Collects reports from the keyboard, pads, fingers and mouse between frames and turns them into
 * state for the frame. The setters only record: buttons go into a `Switch`, stick axes are
 * rescaled at once, and pointers become entries in `contacts_`. `beginFrame` then publishes these
 * reports, so it has to run before the frame's readers. Fingers and the held mouse share one path,
 * told apart by `Touch::mouse`.
 */
#include "engine/input/devices.h"

namespace engine {
namespace {

/// Taken on each axis alone, so that a stick pushed along the street does not drift across it.
constexpr float deadZone = 0.25F;
/// A stick in a corner reaches only this far on each axis, and has to match two held keys.
constexpr float fullTilt = 0.7F;
/// A resting finger trembles by about this many pixels.
constexpr float tremble = 2;

float tilt(float raw) {
    const float share = std::clamp((std::abs(raw) - deadZone) / (fullTilt - deadZone), 0.F, 1.F);
    return share > 0 ? std::copysign(share, raw) : 0;
}

}  // namespace

void Devices::setKey(Key key, bool down) {
    if (key >= Key::Count) return;
    keys_[key].set(down);
    if (down) lastUsed_ = Device::Keyboard;
}

void Devices::setPadButton(int pad, PadButton button, bool down) {
    Pad* found = findPad(pad);
    if (!found || button >= PadButton::Count) return;
    found->buttons[button].set(down);
    if (down) notePad(pad);
}

void Devices::setPadAxis(int pad, PadAxis axis, float value) {
    Pad* found = findPad(pad);
    if (!found) return;
    found->axes[axis] = tilt(value);
    // A stick that rests inside the dead zone does not claim to be the device in use.
    if (found->axes[axis] != 0) notePad(pad);
}

void Devices::notePad(int pad) {
    lastUsed_ = Device::Pad;
    lastUsedPad_ = pad;
}

void Devices::setTouch(int id, Vec2 position) {
    setContact(id, position);
    lastUsed_ = Device::Touch;
}

void Devices::liftTouch(int id) {
    if (Contact* contact = findContact(id)) contact->lifted = true;
}

void Devices::moveMouse(Vec2 position) {
    reportedMouse_ = position;
    if (Contact* contact = findContact(Touch::mouse)) contact->position = position;
}

void Devices::setMouseButton(bool down) {
    if (!down) return liftTouch(Touch::mouse);
    setContact(Touch::mouse, reportedMouse_);
    lastUsed_ = Device::Mouse;
}

Devices::Contact* Devices::findContact(int id) {
    // Lifted contacts are passed over, so an id that lands again before its end was shown gets an
    // entry of its own.
    const auto found = std::ranges::find_if(contacts_, [id](auto& some) { return some.id == id && !some.lifted; });
    return found == contacts_.end() ? nullptr : &*found;
}

void Devices::setContact(int id, Vec2 position) {
    if (Contact* contact = findContact(id)) {
        contact->position = position;
    } else {
        contacts_.push_back({.id = id, .landing = position, .position = position});
    }
}

void Devices::releasePad(int pad) {
    Pad* found = findPad(pad);
    if (!found) return;
    for (Switch& button : found->buttons) button.set(false);
    found->axes = {};
}

void Devices::releaseAll() {
    for (Switch& key : keys_) key.set(false);
    for (int pad = 0; pad < padCount; ++pad) releasePad(pad);
    for (Contact& contact : contacts_) contact.lifted = true;
}

bool Devices::heldOnAnyPad(PadButton button) const {
    return std::ranges::any_of(pads_, [button](const Pad& pad) { return pad.buttons[button].held(); });
}

void Devices::beginFrame() {
    for (Switch& key : keys_) key.beginFrame();
    for (Pad& pad : pads_) {
        for (Switch& button : pad.buttons) button.beginFrame();
        pad.stick = {pad.axes[PadAxis::X], pad.axes[PadAxis::Y]};
    }
    mouseMoved_ = mouse_ != reportedMouse_;
    mouse_ = reportedMouse_;
    advanceContacts();
}

void Devices::advanceContacts() {
    // An ended pointer goes only now, after a frame in which `Ended` could be seen. The erasure
    // keeps the order, oldest first.
    std::erase_if(contacts_, [](const Contact& some) { return some.shown && some.shown->phase == TouchPhase::Ended; });
    pointers_.clear();
    touches_.clear();
    for (Contact& contact : contacts_) {
        // A second tap with the same id waits until the first has been seen to end.
        if (std::ranges::find(pointers_, contact.id, &Touch::id) != pointers_.end()) continue;
        // Landing is tested before lifting, so a tap that begins and ends between two frames still
        // shows `Began` in one frame and `Ended` in the next.
        if (!contact.shown) {
            contact.shown = Touch{contact.id, contact.landing, TouchPhase::Began};
        } else if (contact.lifted) {
            contact.shown = Touch{contact.id, contact.position, TouchPhase::Ended};
        } else if (distance(contact.shown->position, contact.position) > tremble) {
            contact.shown = Touch{contact.id, contact.position, TouchPhase::Moved};
        } else {
            // The shown position stays put, so slow drift adds up: at one pixel a frame, the third
            // frame is 3 pixels away and counts as a move.
            contact.shown->phase = TouchPhase::Stationary;
        }
        pointers_.push_back(*contact.shown);
        if (contact.id != Touch::mouse) touches_.push_back(*contact.shown);
    }
}

}  // namespace engine
