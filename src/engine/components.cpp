#include "engine/core/registry.h"

namespace engine {

void registerEngine([[maybe_unused]] Registry& registry) {
    // Bodies and shapes.

    // Animation.

    // Pictures.

    // Figures.

    // Cameras.

    // Sound and video.

    // Screens.
}

}  // namespace engine
