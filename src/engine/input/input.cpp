/*
 * Turns the frame's device state into player actions, virtual buttons and menu commands.
 * `Input::beginFrame` drives the chain: devices first, then the players from the layout tables and
 * their on-screen controls, then the virtual buttons, and last the menu, which reads the devices
 * directly. On-screen controls are only stored when set and take effect at the next `beginFrame`.
 */
#include "engine/input/input.h"

#include "engine/input/layout.h"

namespace engine {
namespace {

constexpr float menuRepeatDelay = 0.4F;
constexpr float menuRepeatPeriod = 0.11F;
constexpr float menuTilt = 0.6F;

using ActionValues = PerEach<Action, float>;

// Values add up, so opposite keys cancel: A and D together give -1 + 1 = 0, which counts as not
// held.
void addKeys(ActionValues& values, const Devices& devices, std::span<const layout::Binding<Key>> keys) {
    for (const auto& binding : keys) {
        if (devices.key(binding.control).held) values[binding.action] += binding.value;
    }
}

void addPad(ActionValues& values, const Devices& devices, int pad) {
    for (const auto& binding : layout::padButtons) {
        if (devices.padButton(pad, binding.control).held) values[binding.action] += binding.value;
    }
    values[Action::Horizontal] += devices.stick(pad).x;
    values[Action::Vertical] += devices.stick(pad).y;
}

PerEach<MenuAction, bool> heldInMenu(const Devices& devices) {
    PerEach<MenuAction, bool> held{};
    for (const auto& binding : layout::menuKeys) held[binding.action] |= devices.key(binding.control).held;
    for (const auto& binding : layout::menuPadButtons) held[binding.action] |= devices.heldOnAnyPad(binding.control);
    for (int pad = 0; pad < padCount; ++pad) {
        const Vec2 stick = devices.stick(pad);
        // The vertical tilt is tested first, so a diagonal push gives one direction, not two. The
        // stick is already rescaled, so 0.6 here means a raw 0.25 + 0.6 * 0.45 = 0.52.
        if (std::abs(stick.y) > menuTilt) {
            held[stick.y > 0 ? MenuAction::Up : MenuAction::Down] = true;
        } else if (std::abs(stick.x) > menuTilt) {
            held[stick.x > 0 ? MenuAction::Right : MenuAction::Left] = true;
        }
    }
    return held;
}

}  // namespace

void PlayerInput::beginFrame(const ActionValues& fromDevices) {
    // Requests last one frame, so they have to be collected before the next call.
    vibrations_.clear();
    values_ = fromDevices;
    values_[Action::Horizontal] += screenStick_.x;
    values_[Action::Vertical] += screenStick_.y;
    for (std::size_t index = 0; index < values_.size(); ++index) {
        const auto action = static_cast<Action>(index);
        screenButtons_[action].beginFrame();
        values_[action] = std::clamp(values_[action] + (screenButtons_[action].held() ? 1.F : 0.F), -1.F, 1.F);
        states_[action].advance(values_[action] != 0);
    }
}

Input::Input() {
    using namespace virtual_button;
    virtualButtons_ = {{Pause, Key::Escape}, {Shoot, {}}, {Kick, {}}, {Space, Key::Space}};
}

void Input::beginFrame(float realSeconds) {
    devices_.beginFrame();
    advancePlayers();
    // Has to follow `advancePlayers`, since the first player's punch and kick decide Shoot and
    // Kick.
    advanceVirtualButtons();
    advanceMenu(realSeconds);
}

void Input::advancePlayers() {
    std::array<ActionValues, playerCount> values{};
    addKeys(values[0], devices_, layout::firstPlayerKeys);
    addKeys(values[solo ? 0 : 1], devices_, layout::secondPlayerKeys);
    for (int pad = 0; pad < (solo ? padCount : playerCount); ++pad) {
        addPad(values[solo ? 0 : static_cast<std::size_t>(pad)], devices_, pad);
    }
    // In solo play the second player is still advanced, with all zeros from the devices, so that
    // held actions get released.
    for (std::size_t id = 0; id < values.size(); ++id) players_[id].beginFrame(values[id]);
    // The spare player is handed out for unknown ids and can be written to, so it is wiped each
    // frame.
    players_.back() = {};
}

void Input::advanceVirtualButtons() {
    for (VirtualButton& button : virtualButtons_) {
        button.onScreen.beginFrame();
        button.state.advance(button.onScreen.held() || heldOnDevices(button));
    }
}

bool Input::heldOnDevices(const VirtualButton& button) const {
    using namespace virtual_button;
    if (button.key && devices_.key(*button.key).held) return true;
    if (button.name == Pause) return devices_.heldOnAnyPad(PadButton::Start);
    if (button.name == Space) return devices_.heldOnAnyPad(PadButton::A);
    if (button.name == Shoot) return players_[0].held(Action::Punch);
    return button.name == Kick && players_[0].held(Action::Kick);
}

void Input::advanceMenu(float realSeconds) {
    const PerEach<MenuAction, bool> held = heldInMenu(devices_);
    for (std::size_t index = 0; index < held.size(); ++index) {
        const auto action = static_cast<MenuAction>(index);
        MenuButton& button = menu_[action];
        button.state.advance(held[action]);
        button.untilRepeat -= realSeconds;
        // Only directions repeat, which relies on `Confirm` and `Back` coming after them in
        // `MenuAction`.
        const bool repeats = button.state.held && action < MenuAction::Confirm && button.untilRepeat <= 0;
        button.fires = button.state.pressed || repeats;
        // The timer starts over at each firing, so a long frame fires once, not in a burst. With
        // frames of 0.15 s a held direction fires at the press and, as 0.4 - 3 * 0.15 is below
        // zero, again in the third frame after it.
        if (button.fires) button.untilRepeat = button.state.pressed ? menuRepeatDelay : menuRepeatPeriod;
    }
}

PlayerInput& Input::player(int id) {
    return id >= 0 && id < playerCount ? players_[static_cast<std::size_t>(id)] : players_.back();
}

std::optional<int> Input::padOf(int player) const {
    if (!solo) return player;
    // A solo player who last used another device gets no vibration.
    if (player == 0 && devices_.lastUsed() == Device::Pad) return devices_.lastUsedPad();
    return {};
}

ButtonState Input::button(Name name) const {
    const auto known = std::ranges::find(virtualButtons_, name, &VirtualButton::name);
    if (known != virtualButtons_.end()) return known->state;
    const std::optional<Key> key = keyNamed(name.text());
    return key ? devices_.key(*key) : ButtonState{};
}

void Input::setScreenButton(Name name, bool down) {
    auto known = std::ranges::find(virtualButtons_, name, &VirtualButton::name);
    if (known == virtualButtons_.end()) {
        // Starts from the key's present state, so that a key already held does not look freshly
        // pressed in the next frame.
        known = virtualButtons_.insert(known, {.name = name, .key = keyNamed(name.text()), .state = button(name)});
    }
    known->onScreen.set(down);
}

}  // namespace engine
