#pragma once

#include "engine/core/component.h"

namespace game {

/// A stage's camera sizes. It applies them to the two rigs, and every zoom starts from them and returns to them.
class LevelSettings : public engine::Component {
public:
    /// The one on the object named "LevelSettings".
    static engine::Ref<LevelSettings> find(const engine::World& world);

    float camSize = 0;
    float dampSize = 0;
    float minortho = 0;
    float maxortho = 0;
    engine::ObjectRef CamSingle;
    engine::ObjectRef CamMulti;

    void set();

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;
};

}  // namespace game
