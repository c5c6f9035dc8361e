#pragma once

#include "engine/core/component.h"

namespace game {

/// A taxi on its way. It knocks down every fighter and street enemy that it touches, and is gone after 10 s.
class moveTaxi : public engine::Component {
public:
    float TaxiSpeed = 10;
    bool MoveLeft = false;

    void listFields(engine::Fields& fields) override { fields("TaxiSpeed", TaxiSpeed)("MoveLeft", MoveLeft); }
    void onStart() override { start(expire()); }
    void onFrame() override;
    void onTriggerEnter(engine::Object& other) override;

private:
    engine::Routine expire();
};

/// A taxi lane: every 10 s, two times in three, it warns and then sends a taxi from where it stands.
class taxiScript : public engine::Component {
public:
    engine::Template Taxi;
    engine::ObjectRef danger;

    void listFields(engine::Fields& fields) override { fields("Taxi", Taxi)("danger", danger); }
    void listCalls(engine::Calls& calls) override { calls("taxiGo", &taxiScript::taxiGo); }
    void listNeeds(engine::Needs& needs) override;
    void onStart() override;

    void taxiGo();

private:
    engine::Routine sendTaxi();
};

}  // namespace game
