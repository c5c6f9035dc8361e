#pragma once

#include "engine/core/component.h"

namespace game {

/// Removes a spark or a word after some real seconds, so that it plays through the hit-stop that it comes with.
class ShortLived : public engine::Component {
public:
    float seconds = 0.3F;

    void listFields(engine::Fields& fields) override { fields("seconds", seconds); }
    void onStart() override { start(expire()); }

private:
    engine::Routine expire() {
        co_await engine::realSeconds(seconds);
        object().remove();
    }
};

}  // namespace game
