#pragma once

#include "game/flow/state/victory.h"

namespace game {

/// Ends William's stage as soon as he is gone, whether or not any bouncers are left.
class williamDorvDeath : public VictoryWatcher {
public:
    engine::ObjectRef Boss;

    void listFields(engine::Fields& fields) override {
        VictoryWatcher::listFields(fields);
        fields("Boss", Boss);
    }

    void listNeeds(engine::Needs& needs) override {
        VictoryWatcher::listNeeds(needs);
        needs.filled(static_cast<bool>(Boss), "Boss");
    }

    void onFrame() override {
        if (!Boss) celebrate(engine::seconds(2));
    }
};

}  // namespace game
