#pragma once

#include "engine/core/component.h"

namespace game {

/// Bobs its object up and down.
class Float : public engine::Component {
public:
    float floatYStrength = 1;
    float originalY = 0;

    void listFields(engine::Fields& fields) override { fields("floatYStrength", floatYStrength); }
    void onStart() override { originalY = object().position().y; }
    void onFrame() override;
};

/// Gives the street depth: each layer follows the camera by the share that its z says.
class Parallax : public engine::Component {
public:
    std::vector<engine::ObjectRef> layerTransform;
    std::vector<float> parallaxSpeed;
    /// A frame takes this times its length of the shift and forgets the rest, so only a high value follows exactly.
    float smoothing = 1;
    engine::ObjectRef cam;
    engine::Vec2 previousCamPosition;
    float parallax = 0;

    void listFields(engine::Fields& fields) override;
    void listCalls(engine::Calls& calls) override { calls("Findplayer", &Parallax::Findplayer); }
    void onStart() override { callAfter("Findplayer", 1); }
    void onFrame() override;

    void Findplayer();
};

}  // namespace game
