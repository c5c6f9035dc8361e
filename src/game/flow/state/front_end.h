#pragma once

#include "engine/core/ref.h"

namespace engine {
class World;
}

// What the flow of a game asks of the menus and the music, which are built on top of it.
namespace game {

inline constexpr int menuScene = 0;

/// The pause menu, on the object tagged "Pausemenu".
class PauseScreen {
public:
    static engine::Ref<PauseScreen> find(const engine::World& world);

    virtual ~PauseScreen() = default;
    /// It, or its settings panel, has stopped the game.
    virtual bool isOpen() const = 0;

    bool onUI = false;  ///< Another screen covers the game, so the pause button does nothing.
};

/// The music player, on the object named "Music Manager".
class MusicPlayer {
public:
    static engine::Ref<MusicPlayer> find(const engine::World& world);

    virtual ~MusicPlayer() = default;
    virtual void StopMusic() = 0;
};

}  // namespace game
