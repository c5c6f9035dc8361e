#pragma once

#include <array>
#include <vector>

#include "engine/core/fields.h"

namespace engine {

class Assets;

/// A part of a body's sheet, in the sheet's pixels (y down).
struct Piece {
    Rect area;
    Vec2 pivot;

    bool exists() const { return area.size().x > 0; }
};

/// The pieces and measures of one member of the cast. Measures are pixels with y up. A body may lack any piece.
struct FigureBody {
    /// The joint's ink is a piece of its own: drawn behind the parent, it leaves no seam.
    struct Segment {
        Piece jointInk;
        Piece fill;
        float length = 1;
    };

    /// Hair, a coat tail, a tool: a piece that rides on a bone.
    struct Extra {
        enum class Bone : std::uint8_t { Head, Chest, Hips, NearHand, FarHand };
        enum class Depth : std::uint8_t { Behind, Under, Over };
        enum class Motion : std::uint8_t { Fixed, Loose, Flame, Rotor, Held };

        Name name;
        Piece piece;
        Bone bone = Bone::Chest;
        Vec2 at;
        Depth depth = Depth::Behind;
        Motion motion = Motion::Fixed;

        void listFields(Fields& fields);
    };

    enum class Side : std::uint8_t { Right, Left };

    static FigureBody load(Assets& assets, Name name);

    /// The length of its legs as a multiple of the standard that poses are written for.
    float legScale() const;
    /// What keeps its feet from sliding, as far as its legs can stretch.
    float strideScale() const;

    Picture sheet;
    Side faces = Side::Right;

    Segment thigh;
    Segment shin;
    Segment upperArm;
    Segment forearm;
    Segment hips;
    Piece chest;
    Piece foot;
    Piece shadow;
    Piece streak;
    std::array<Piece, 6> heads;  ///< By `Expression`.
    std::array<Piece, 3> hands;  ///< By `HandShape`.
    std::vector<Extra> extras;

    float ankle = 0;
    float toe = 0;
    float hipSpread = 0;
    Vec2 neck;      ///< From the hips.
    Vec2 shoulder;  ///< The far one; the near one is its mirror image.
};

}  // namespace engine
