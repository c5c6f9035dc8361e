#pragma once

#include "game/fighters/fighter_health.h"
#include "game/flow/state/game_manager.h"

namespace game {

/// Sends a taxi after players who dawdle in the road. Its own trigger knocks down whoever enters it.
class Gary : public engine::Component {
public:
    engine::Template Taxi;
    engine::Template Taxi2;
    engine::ObjectRef spawnPoint1;
    engine::ObjectRef spawnPoint2;
    engine::ObjectRef spawnPoint3;
    engine::ObjectRef spawnPoint4;
    engine::ObjectRef danger;
    float radius = 0;  ///< Around "damageArea", in which an enemy is knocked down.
    engine::LayerMask enemyMask;
    int garytime = 0;  ///< Whole idle seconds.
    float timer = 0;
    int playerID = 0;
    int playerID2 = 1;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;
    void onFrame() override;
    void onTriggerEnter(engine::Object& other) override;

    void taxiGo();
    void findObjects();

private:
    /// Answers whether the player is pushing the control, which resets the count.
    bool countIdling(int player);
    void sendIfDue();
    void send(engine::Template taxi, engine::ObjectRef placedAt, engine::ObjectRef turnedAs);

    engine::Ref<GameManager> gm_;
    engine::ObjectRef damageArea_;
    engine::ObjectRef firstFighter_;
    engine::ObjectRef secondFighter_;
};

/// Keeps the idle taxi switched on while a fighter is in its trigger. Either fighter leaving switches it off.
class GaryActivator : public engine::Component {
public:
    engine::ObjectRef Gary;

    void listFields(engine::Fields& fields) override { fields("Gary", Gary); }
    void onStart() override { Gary.hide(); }
    void onTriggerEnter(engine::Object& other) override;
    void onTriggerExit(engine::Object& other) override;
};

}  // namespace game
