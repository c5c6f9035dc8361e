#pragma once

#include <deque>
#include <optional>
#include <unordered_set>

#include "engine/core/fields.h"

namespace engine {

class Assets;
class World;

/// Finds the pictures that a scene may come to show: those of its drawables and animations, hidden ones included, and
/// of the templates that they name. It looks a little at a time, as it reads files on the way.
class PictureForecast final : private Fields {
public:
    explicit PictureForecast(const World& world);

    bool isDone() const { return objects_.empty() && pictures_.empty(); }
    /// A picture that has not been named before, or nothing if this step has found none.
    std::optional<Name> step();

private:
    void lookAt(Object& object);
    void add(Name picture);
    void value(Template& field) override;
    void asset(Name& field, AssetKind kind) override;

    Assets& assets_;
    std::deque<ObjectRef> objects_;
    std::deque<Name> pictures_;
    std::unordered_set<const Object*> seenTemplates_;
    std::unordered_set<Name> seenPictures_;
    bool inDrawable_ = false;
};

}  // namespace engine
