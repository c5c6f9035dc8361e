#pragma once

#include "engine/core/component.h"

namespace engine {
class Canvas;
class Collider;
}  // namespace engine

namespace game {

class SaveManager;

/// Leads through a stage's sections: when one is beaten it opens the next, moves the camera's bounds and says "GO".
class stageManager : public engine::Component {
public:
    std::vector<engine::ObjectRef> stage;   ///< The sections, each with a `StageSpawner` in it.
    std::vector<engine::ObjectRef> bounds;  ///< For each section, the collider that holds the camera.
    engine::ObjectRef GateObject;
    bool transLevel = false;  ///< Beaten sections only go away: no next one opens, and there is no "GO".
    engine::Ref<SaveManager> Save;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override { calls("endreach", &stageManager::endreach); }
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;

    void endreach();

private:
    void closeBeatenSections();
    void openSection(int index);
    engine::Routine gotime();

    engine::Ref<engine::Collider> gateCol;
    engine::Ref<engine::Canvas> go;
};

}  // namespace game
