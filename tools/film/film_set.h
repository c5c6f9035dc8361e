#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/figure/pose.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace film {

/// Where and how something stands in one frame.
struct Mark {
    engine::Vec2 at;
    float rotation = 0;
    engine::Vec2 scale{1, 1};
    engine::Color color;
    engine::DrawLayer layer = engine::DrawLayer::Actors;
    float depth = 0;
};

/// What a figure is doing in one frame.
struct Acting {
    engine::Name animation;
    engine::Name clip;  ///< Or the name of a single pose.
    float time = 0;
    std::optional<engine::Expression> face;
};

/// The points of a figure that bubbles and props go by, in the world.
struct Landmarks {
    engine::Vec2 head;
    float top = 0;
    engine::Vec2 hand;
};

/// The stretch of street whose lights are out.
struct Blackout {
    float from = 0;
    float to = 0;
};

/// One of the game's places with figures and props in it, which stand wherever they were last put.
class FilmSet {
public:
    explicit FilmSet(engine::World& world) : world_(world) {}

    /// Clears the set and puts up the scenery of this template.
    void build(engine::Name place);
    /// A positive x scale faces right, whichever way the body is drawn.
    Landmarks putFigure(const std::string& role, engine::Name body, const Mark& mark, const Acting& acting);
    void putProp(const std::string& role, engine::Name picture, const Mark& mark);
    engine::DrawList shoot(const engine::Rect& view, Blackout blackout);

private:
    struct Role {
        engine::ObjectRef object;
        engine::Name clip;
    };

    template <class Kind>
    Kind& put(const std::string& role, const Mark& mark);
    void shiftLayers(float distance);

    engine::World& world_;
    engine::ObjectRef scenery_;
    std::map<std::string, Role> roles_;
};

}  // namespace film
