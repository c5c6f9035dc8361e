/*
 * Loads a body's sheet, measures and pieces from its document. The pieces arrive as a flat list,
 * which handOut() sorts into the body's fields by name once the extras have been read too. The leg
 * measures then fit poses to the body through legScale() and strideScale().
 */
#include "engine/figure/figure_body.h"

#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/data/field_reader.h"

namespace engine {
namespace {

constexpr float standardLeg = 94;

/// One entry of the file's list of pieces.
struct NamedPiece {
    Name name;
    Vec2 at;
    Vec2 size;
    Vec2 pivot;

    void listFields(Fields& fields) { fields("name", name)("at", at)("size", size)("pivot", pivot); }
};

void handOut(const std::vector<NamedPiece>& pieces, FigureBody& body) {
    const auto piece = [&](Name name) {
        // Of two entries with one name the first wins. A name that is not listed gives an empty
        // piece, for which exists() is false.
        const auto found = std::ranges::find(pieces, name, &NamedPiece::name);
        return found == pieces.end() ? Piece{} : Piece{{found->at, found->at + found->size}, found->pivot};
    };
    const auto segment = [&](FigureBody::Segment& limb, Name name) {
        limb.fill = piece(name);
        limb.jointInk = piece(Name(join(name, "_ink")));
    };
    segment(body.thigh, "thigh");
    segment(body.shin, "shin");
    segment(body.upperArm, "upper_arm");
    segment(body.forearm, "forearm");
    segment(body.hips, "hips");
    body.chest = piece("chest");
    body.foot = piece("foot");
    body.shadow = piece("shadow");
    body.streak = piece("streak");
    // The order has to follow Expression, and that of the hands HandShape, as their values serve
    // as indexes.
    body.heads = {piece("head_calm"), piece("head_shout"), piece("head_hurt"),
                  piece("head_grin"), piece("head_out"),   piece("head_talk")};
    body.hands = {piece("hand_fist"), piece("hand_open"), piece("hand_point")};
    for (FigureBody::Extra& extra : body.extras) extra.piece = piece(extra.name);
}

}  // namespace

void FigureBody::Extra::listFields(Fields& fields) {
    fields("piece", name)("bone", bone, {"head", "chest", "hips", "near_hand", "far_hand"})("at", at);
    fields("depth", depth, {"behind", "under", "over"});
    fields("motion", motion, {"fixed", "loose", "flame", "rotor", "held"});
}

FigureBody FigureBody::load(Assets& assets, Name name) {
    FigureBody body;
    std::vector<NamedPiece> pieces;
    FieldReader fields(assets, assets.document(Assets::path(AssetKind::Body, name)));
    fields("sheet", body.sheet)("faces", body.faces, {"right", "left"})("pieces", pieces)("extras", body.extras);
    fields("thigh", body.thigh.length)("shin", body.shin.length)("ankle", body.ankle)("toe", body.toe);
    fields("upperArm", body.upperArm.length)("forearm", body.forearm.length);
    fields("hipSpread", body.hipSpread)("neck", body.neck)("shoulder", body.shoulder);
    fields.finish();

    // The skeleton divides by these lengths, so none may be 0. The length of the hips is not read
    // and keeps its 1.
    for (Segment* limb : {&body.thigh, &body.shin, &body.upperArm, &body.forearm}) {
        limb->length = std::max(limb->length, 1.F);
    }
    handOut(pieces, body);
    return body;
}

float FigureBody::legScale() const { return (thigh.length + shin.length) / standardLeg; }

float FigureBody::strideScale() const { return std::min(1 / legScale(), 1.2F); }

}  // namespace engine
