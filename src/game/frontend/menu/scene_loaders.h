#pragma once

#include "engine/core/host.h"
#include "engine/core/world.h"

namespace game {

/// Lets a button load a scene by its name.
class LevelLoader : public engine::Component {
public:
    void LoadScene(const std::string& LevelToLoad) const { loadScene(LevelToLoad); }

    void listCalls(engine::Calls& calls) override { calls("LoadScene", &LevelLoader::LoadScene); }
};

/// Lets a button load a scene by its number. It sets no game mode.
class LevelSelect : public engine::Component {
public:
    void Go(int scenenumber) const { loadScene(scenenumber); }

    void listCalls(engine::Calls& calls) override { calls("Go", &LevelSelect::Go); }
};

/// For a scene between two heavy ones: frees what is no longer used and goes straight on.
class transload : public engine::Component {
public:
    int level = 0;
    int time = 0;  ///< Has no effect.

    void listFields(engine::Fields& fields) override { fields("level", level)("time", time); }
    void onStart() override {
        world().host().releaseUnusedAssets();
        loadScene(level);
    }
};

}  // namespace game
