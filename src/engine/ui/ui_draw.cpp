/*
 * Draws the canvases that are not veiled from the lowest order to the highest, each by walking
 * down its tree. An object adds its place and its widgets' changes to its own copy of the `Look`,
 * draws with it and hands it to its children.
 */
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

void drawTree(Painter& painter, const Object& object, Look look) {
    if (!object.isActive()) return;
    look.transform = look.transform * Transform::of(object.localPosition, object.localRotation, object.scale);
    bool veiled = false;
    // Every `restyle` comes before the first `draw`, so a tint also reaches widgets listed before
    // it. `veils` is asked of stopped widgets too, since a canvas veils by being switched off.
    object.each<Widget>([&](const Widget& widget) {
        veiled = veiled || widget.veils();
        if (widget.isRunning()) widget.restyle(look);
    });
    if (veiled || look.tint.a <= 0) return;
    object.each<Widget>([&](const Widget& widget) {
        if (widget.isRunning()) widget.draw(painter, look);
    });
    for (const auto& child : object.children()) {
        // A canvas inside another has its own place in the order.
        if (!child->component<Canvas>()) drawTree(painter, *child, look);
    }
}

}  // namespace

void Ui::draw(Painter& painter) const {
    std::vector<const Canvas*> canvases;
    world_.each<Canvas>([&](const Canvas& canvas) {
        if (!isVeiled(canvas.object())) canvases.push_back(&canvas);
    });
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    // Each canvas starts from a fresh `Look`, so one inside another takes neither place nor tint
    // from it.
    for (const Canvas* canvas : canvases) drawTree(painter, canvas->object(), {});
}

}  // namespace engine
