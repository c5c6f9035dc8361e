#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace engine {

/// While it is switched on, leaves fading after-images of the sprite on its object, or else on a child.
class GhostTrail : public Drawable {
public:
    float interval = 0.05F;  ///< Real seconds between two images.
    float lifetime = 0.25F;

    GhostTrail();

    void listFields(Fields& fields) override;
    void onLateFrame() override;
    void onSwitchedOff() override { ghosts_.clear(); }
    void draw(Painter& painter) const override;

private:
    struct Ghost {
        double born = 0;
        std::vector<DrawItem> items;
    };

    float ageOf(const Ghost& ghost) const;

    std::vector<Ghost> ghosts_;
};

}  // namespace engine
