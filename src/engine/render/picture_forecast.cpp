/*
 * Walks the scene's objects through a queue, one to a step at the most, and gives out the picture
 * names found on the way. Listing a component's fields calls back into `value` and `asset`, which
 * fill the queues of objects and of pictures. `step` turns to another object only when no picture
 * waits.
 */
#include "engine/render/picture_forecast.h"

#include "engine/animation/animation.h"
#include "engine/core/population.h"
#include "engine/core/world.h"
#include "engine/data/assets.h"
#include "engine/figure/figure_body.h"
#include "engine/render/drawable.h"

namespace engine {

PictureForecast::PictureForecast(const World& world) : assets_(world.assets()) {
    for (const Object* top : world.population().sceneTops()) objects_.emplace_back(*top);
}

std::optional<Name> PictureForecast::step() {
    if (pictures_.empty() && !objects_.empty()) {
        const ObjectRef object = objects_.front();
        objects_.pop_front();
        if (object) lookAt(*object);
    }
    if (pictures_.empty()) return {};
    const Name picture = pictures_.front();
    pictures_.pop_front();
    return picture;
}

void PictureForecast::lookAt(Object& object) {
    for (const auto& component : object.components()) {
        // The menus' boards are large, and show only while the game stands still.
        inDrawable_ = dynamic_cast<const Drawable*>(component.get()) != nullptr;
        // Calls back into `value` and `asset` at once, so `inDrawable_` must be set for this
        // component before.
        component->listFields(*this);
    }
    for (const auto& child : object.children()) objects_.emplace_back(*child);
}

void PictureForecast::add(Name picture) {
    if (!picture.empty() && seenPictures_.insert(picture).second) pictures_.push_back(picture);
}

void PictureForecast::value(Template& field) {
    // Without the set, templates that name each other would be queued for ever.
    if (field && seenTemplates_.insert(field.get()).second) objects_.push_back(field);
}

void PictureForecast::asset(Name& field, AssetKind kind) {
    if (field.empty()) return;
    // Only this kind depends on the component: a body's sheet and an animation's pictures count
    // wherever they are named.
    if (kind == AssetKind::Picture && inDrawable_) add(field);
    if (kind == AssetKind::Body) add(assets_.get<FigureBody>(field).sheet);
    if (kind != AssetKind::Animation) return;
    for (const Clip& clip : assets_.get<Animation>(field).clips) {
        for (const Track& track : clip.tracks) {
            if (track.property != Property::Picture) continue;
            for (const Keyframe& key : track.keys) add(key.text);
        }
    }
}

}  // namespace engine
