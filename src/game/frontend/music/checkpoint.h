#pragma once

#include "engine/ui/graphics.h"

namespace game {

/// Marks a scene from which a game goes on after a defeat: it starts the chapter's track and, unless the scene opens
/// its chapter, shows the checkpoint banner.
class checkpoint : public engine::Component {
public:
    engine::Ref<engine::Image> cp;

    void listFields(engine::Fields& fields) override { fields("cp", cp); }
    void onStart() override;

private:
    engine::Routine reached();
};

}  // namespace game
