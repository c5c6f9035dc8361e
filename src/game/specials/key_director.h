#pragma once

#include "game/specials/staging.h"

namespace game {

/// For trying an effect out: the key N plays it for fighter 1, as often as it is pressed, and spends nothing.
class specials : public engine::Component {
public:
    engine::Template holder;
    float offset = 0;
    float camSize = 0;
    bool isOlvak = false;  ///< The long version, in silence.
    engine::Template audioMixer;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override;
    void onStart() override;
    void onFrame() override;

private:
    engine::Routine dospecial();
    engine::Routine doOlvak();
    void zoomIn() const;
    void zoomOut() const;

    engine::ObjectRef firepoint;
    staging::Rig CamSingle;
    engine::Ref<LevelSettings> level;
};

}  // namespace game
