#pragma once

#include "engine/core/name.h"
#include "engine/input/devices.h"

namespace engine {

/// The virtual buttons and keys that the keyboard and the pads drive as well as the on-screen controls.
namespace virtual_button {
inline constexpr Name Pause = "Player1_Pause";  ///< Escape, or Start on any pad.
inline constexpr Name Shoot = "Player1_Shoot";  ///< The first player's punch.
inline constexpr Name Kick = "Player1_Kick";    ///< The first player's kick.
inline constexpr Name Space = "space";          ///< The space bar, or A on any pad.
}  // namespace virtual_button

/// A request to shake a player's pad. Motor 0 is the heavy one.
struct Vibration {
    int motor = 0;
    float level = 0;
    float seconds = 0;
};

/// One player's actions in this frame, from whichever devices are theirs.
class PlayerInput {
public:
    /// From -1 to 1, unsmoothed.
    float axis(Action action) const { return values_[action]; }
    Vec2 direction() const { return {axis(Action::Horizontal), axis(Action::Vertical)}; }
    // An axis counts as held while it is not zero.
    bool held(Action action) const { return states_[action].held; }
    bool pressed(Action action) const { return states_[action].pressed; }
    bool released(Action action) const { return states_[action].released; }

    void vibrate(int motor, float level, float seconds) { vibrations_.push_back({motor, level, seconds}); }
    /// What has been asked for in this frame.
    std::span<const Vibration> vibrations() const { return vibrations_; }

    // For on-screen controls; seen from the next frame on.
    void setScreenButton(Action action, bool down) { screenButtons_[action].set(down); }
    void setScreenStick(Vec2 tilt) { screenStick_ = tilt; }

private:
    friend class Input;
    void beginFrame(const PerEach<Action, float>& fromDevices);

    PerEach<Action, float> values_{};
    PerEach<Action, ButtonState> states_{};
    PerEach<Action, Switch> screenButtons_{};
    Vec2 screenStick_;
    std::vector<Vibration> vibrations_;
};

/// What the players are doing in this frame: the devices, and what layout.h makes of them.
class Input {
public:
    /// For a one-player game: the whole keyboard and every pad drive the first player. Otherwise each player has
    /// half of the keyboard and the pad of their own number.
    bool solo = false;

    Input();

    Devices& devices() { return devices_; }
    const Devices& devices() const { return devices_; }
    void beginFrame(float realSeconds);

    /// Player 0 or 1; any other number gives a player who does nothing.
    PlayerInput& player(int id);
    /// The pad that a player's vibrations go to, if any.
    std::optional<int> padOf(int player) const;

    /// A virtual button, or a key by its name ("space", "V"), be it on the keyboard or on the screen.
    ButtonState button(Name name) const;
    /// For on-screen controls; seen from the next frame on.
    void setScreenButton(Name name, bool down);

    /// True in the frame of the press, from any device; a held direction repeats.
    bool menu(MenuAction action) const { return menu_[action].fires; }
    std::span<const Touch> touches() const { return devices_.touches(); }

private:
    struct VirtualButton {
        Name name;
        std::optional<Key> key;
        Switch onScreen{};
        ButtonState state{};
    };
    struct MenuButton {
        ButtonState state;
        float untilRepeat = 0;
        bool fires = false;
    };

    void advancePlayers();
    void advanceVirtualButtons();
    void advanceMenu(float realSeconds);
    bool heldOnDevices(const VirtualButton& button) const;

    Devices devices_;
    std::array<PlayerInput, playerCount + 1> players_{};
    std::vector<VirtualButton> virtualButtons_;
    PerEach<MenuAction, MenuButton> menu_{};
};

}  // namespace engine
