#pragma once

#include "engine/core/ref.h"

namespace game {

/// A boss who calls in two bouncers. His stage is not won until they are gone too.
class BouncerSummoner {
public:
    virtual ~BouncerSummoner() = default;

    engine::ObjectRef BouncerHolder1;
    engine::ObjectRef BouncerHolder2;
};

}  // namespace game
