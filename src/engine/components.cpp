#include "engine/audio/audio_source.h"
#include "engine/core/registry.h"
#include "engine/figure/figure.h"
#include "engine/render/ghost_trail.h"
#include "engine/render/sprite.h"
#include "engine/render/world_text.h"
#include "engine/video/video_player.h"

namespace engine {

void registerEngine(Registry& registry) {
    // Bodies and shapes.

    // Animation.

    // Pictures.
    registry.add<Sprite>("Sprite").add<WorldText>("WorldText").add<GhostTrail>("GhostTrail");

    // Figures.
    registry.add<Figure>("Figure");

    // Cameras.

    // Sound and video.
    registry.add<AudioSource>("AudioSource").add<VideoPlayer>("VideoPlayer");

    // Screens.
}

}  // namespace engine
