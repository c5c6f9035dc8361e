/*
 * Builds the draw list of a frame: full-screen videos if they paint anything, else the camera's
 * scene, and the UI in a list of its own. The scene's drawables all paint into one list in the
 * order in which the world visits them. Each one's run of items is noted as a stroke, and sorting
 * the strokes gives the order in which the runs are moved out.
 */
#include "engine/render/compose.h"

#include <tuple>

#include "engine/camera/view.h"
#include "engine/core/world.h"
#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/ui/ui.h"
#include "engine/video/video_player.h"

namespace engine {
namespace {

/// The items that one drawable painted, and where they belong among the others'.
struct Stroke {
    std::tuple<DrawLayer, float, int, std::uint64_t> rank;
    std::ptrdiff_t begin = 0;
    std::ptrdiff_t end = 0;
};

auto rankOf(const Drawable& drawable) {
    // Lower stands in front: y 5 gives -5 and y 2 gives -2, so the one at 2 is painted later.
    // Other layers get 0 and go on to `order`.
    const float nearness = drawable.layer == DrawLayer::Actors ? -drawable.standingY() : 0;
    // A value that is not a number compares false with everything, which would break the ordering
    // that the sort relies on.
    return std::tuple(drawable.layer, std::isnan(nearness) ? 0 : nearness, drawable.order, drawable.object().age());
}

}  // namespace

std::vector<DrawItem> composeScene(const World& world, const Rect& view) {
    std::vector<DrawItem> painted;
    std::vector<Stroke> strokes;
    Painter painter = Painter::inWorld(world.assets(), painted, view);
    world.each<Drawable>([&](const Drawable& drawable) {
        const std::ptrdiff_t begin = std::ssize(painted);
        drawable.draw(painter);
        if (std::ssize(painted) > begin) strokes.push_back({rankOf(drawable), begin, std::ssize(painted)});
    });
    std::ranges::stable_sort(strokes, {}, &Stroke::rank);

    std::vector<DrawItem> sorted;
    sorted.reserve(painted.size());
    for (const Stroke& stroke : strokes) {
        // Runs move whole, so a Fade stays directly before the items it counts.
        std::move(painted.begin() + stroke.begin, painted.begin() + stroke.end, std::back_inserter(sorted));
    }
    return sorted;
}

DrawList compose(const World& world) {
    DrawList list;
    Painter screen = Painter::onScreen(world.assets(), list.scene);
    world.each<VideoPlayer>([&](const VideoPlayer& video) {
        if (video.fillsScreen()) video.drawIn(screen, screenRect, {});
    });
    // A video that painted something replaces the scene, and the aberration then stays at 0.
    if (list.scene.empty()) {
        list.scene = composeScene(world, world.view().rect());
        list.chromaticAberration = world.view().aberration();
    }
    Painter ui = Painter::onScreen(world.assets(), list.ui);
    world.ui().draw(ui);
    return list;
}

}  // namespace engine
