#pragma once

#include "engine/core/component.h"

namespace game {

/// For a boss who joins a fight late: he takes the place of the stand-in that has been watching, and his bar shows.
class BossEntrance : public engine::Component {
public:
    engine::ObjectRef standIn;
    engine::ObjectRef bar;

    void listFields(engine::Fields& fields) override { fields("standIn", standIn)("bar", bar); }

    void onStart() override {
        if (standIn) object().setPosition(standIn->position());
        standIn.hide();
        bar.show();
    }
};

}  // namespace game
