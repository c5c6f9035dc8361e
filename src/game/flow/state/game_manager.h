#pragma once

#include "engine/core/component.h"

namespace game {

/// Which kind of game is running. It keeps the camera rig of that mode switched on.
class GameManager : public engine::Kept<GameManager> {
public:
    /// The one on the object tagged "Managers".
    static engine::Ref<GameManager> find(const engine::World& world);

    bool isMenu = false;
    bool isSinglePlayer = false;
    bool isMultiplayer = false;
    bool isVideo = false;
    engine::ObjectRef gm;    ///< The parent of the two rigs.
    engine::ObjectRef Cam1;  ///< The two-player rig.
    engine::ObjectRef Cam2;  ///< The one-player rig.

    void listFields(engine::Fields& fields) override;
    void onStart() override;
    void onFrame() override;

private:
    void switchRigs() const;
};

}  // namespace game
