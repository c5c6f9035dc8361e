#pragma once

#include "engine/core/component.h"

namespace game {

/// Makes a fixed number of enemies just off the right edge of the screen, one a frame.
class SpawnEnemy : public engine::Component {
public:
    engine::Template enemy;
    bool InstanciateEnemies = false;
    int AllowedEnemyNo = 0;  ///< Quirk: one more than this comes.
    int noOfEnemies = 0;
    engine::Vec2 final;  ///< Where they appear.

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override { calls("find", &SpawnEnemy::find); }
    void onStart() override;
    void onFrame() override;

    void find();
};

}  // namespace game
