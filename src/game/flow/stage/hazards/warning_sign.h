#pragma once

#include "engine/core/component.h"

namespace game {

/// A taxi lane can only find its sign while that is showing. This hides the sign as soon as the lane has had its look.
class WarningSign : public engine::Component {
public:
    void onFrame() override {
        setEnabled(false);
        object().hide();
    }
};

}  // namespace game
