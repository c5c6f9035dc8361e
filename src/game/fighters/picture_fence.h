#pragma once

#include "engine/core/component.h"

namespace game {

/// Keeps a fighter where the camera can show it: inside the camera's bounds, and near enough to the other fighter for
/// the widest view to hold both. It only ever shortens a step, so a fighter left outside can always walk back in.
class PictureFence : public engine::Component {
public:
    float margin = 1.1F;  ///< Between the fighter's feet and the edge of the picture.

    /// As much of a step along the street as is allowed.
    float limit(float step) const;

    void listFields(engine::Fields& fields) override { fields("margin", margin); }
};

}  // namespace game
