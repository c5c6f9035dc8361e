/*
 * Records what a sprite paints at intervals of real time and paints the copies again, fainter with
 * age, until their lifetime is over. Ghosts are stored oldest first, so the last one tells when
 * the next is due.
 */
#include "engine/render/ghost_trail.h"

#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace engine {

GhostTrail::GhostTrail() {
    color = Color::bytes(90, 200, 255, 150);
    // Slightly further back than a drawable that stands at the same y.
    depth = 0.01F;
}

void GhostTrail::listFields(Fields& fields) {
    Drawable::listFields(fields);
    fields("interval", interval)("lifetime", lifetime);
}

float GhostTrail::ageOf(const Ghost& ghost) const {
    return static_cast<float>(world().clock().realTime() - ghost.born);
}

void GhostTrail::onLateFrame() {
    std::erase_if(ghosts_, [this](const Ghost& ghost) { return ageOf(ghost) >= lifetime; });
    if (!ghosts_.empty() && ageOf(ghosts_.back()) < interval) return;
    const Ref<Sprite> sprite = object().componentInChildren<Sprite>();
    if (!sprite || !sprite->isRunning()) return;

    ghosts_.push_back({world().clock().realTime(), {}});
    // The recorder writes straight into the new ghost's list, so the ghost must be stored first
    // and `ghosts_` must not grow while it paints.
    Painter recorder = Painter::recording(world().assets(), ghosts_.back().items);
    sprite->draw(recorder);
}

void GhostTrail::draw(Painter& painter) const {
    for (const Ghost& ghost : ghosts_) {
        // Fades evenly: at age 0.1 of 0.25, 0.6 of the alpha is left. The lower limit avoids
        // dividing by a lifetime of 0.
        const Color tint = color.withAlpha(color.a * (1 - ageOf(ghost) / std::max(lifetime, 0.001F)));
        for (const DrawItem& item : ghost.items) {
            if (const auto* quad = std::get_if<Quad>(&item)) {
                painter.quad({quad->picture, quad->source, quad->place, {quad->paint.color * tint, true}});
            }
        }
    }
}

}  // namespace engine
