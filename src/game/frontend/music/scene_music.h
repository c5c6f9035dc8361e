#pragma once

#include "game/frontend/music/music_controller.h"

namespace game {

/// Starts its scene's track as the scene is loaded.
class music : public engine::Component {
public:
    MusicFlags flags;
    bool isboss = false;  ///< A note for whoever reads the scene.

    void listFields(engine::Fields& fields) override;
    void listNeeds(engine::Needs& needs) override;
    void onCreated() override;
};

}  // namespace game
