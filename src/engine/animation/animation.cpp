/*
 * Turns an animation document and the chain of documents that it extends into one list of states
 * and one of clips. The chain is followed to its far end first, so clips gather from the farthest
 * ancestor down, while the states come whole from the nearest file that has any. States are read
 * after the clips, because each is checked against the finished list.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/animation/clip_reader.h"
#include "engine/core/log.h"
#include "engine/data/assets.h"
#include "engine/data/field_reader.h"

namespace engine {
namespace {

AnimationState readState(Assets& assets, const Node& node) {
    constexpr std::string_view negation = "not ";
    AnimationState state;
    std::vector<std::string> when;
    FieldReader reader(assets, node);
    reader("clip", state.clip)("when", when)("then", state.then)("finish", state.finish);
    reader.finish();
    for (const std::string_view word : when) {
        const bool negated = word.starts_with(negation);
        // "not Dead" becomes Dead with wanted false, "GetUp" becomes GetUp with wanted true.
        state.when.push_back({Name(word.substr(negated ? negation.size() : 0)), !negated});
    }
    return state;
}

/// Reads the clips of a file over those that it inherits, and answers the file whose states hold.
const Node* readFamily(Assets& assets, Name name, std::vector<Name> descendants, std::vector<Clip>& clips) {
    const Node& file = assets.document(Assets::path(AssetKind::Animation, name));
    checkKeys(assets, file, {"extends", "states", "clips"});
    const Node* withStates = &file;
    if (const Node* extends = file.find("extends")) {
        descendants.push_back(name);
        const Name parent = readAs<AnimationAsset>(assets, *extends);
        if (std::ranges::count(descendants, parent) > 0) {
            assets.report(extends->origin, join("\"", parent, "\" extends itself, expected no cycle"));
        } else if (!parent.empty()) {
            // The parent goes first, so that this file's clips can copy inherited ones and replace
            // those of the same name.
            withStates = readFamily(assets, parent, descendants, clips);
        }
    }
    if (const Node* own = file.find("clips")) readClips(assets, *own, clips);
    return file.find("states") ? &file : withStates;
}

}  // namespace

Animation Animation::load(Assets& assets, Name name) {
    Animation animation;
    if (name.empty()) return animation;
    for (const Node& node : listAt(assets, *readFamily(assets, name, {}, animation.clips), "states")) {
        AnimationState state = readState(assets, node);
        // One lookup covers both names: `then` is checked once `clip` is known, and the report
        // names the missing one. Animator dereferences a state's clips unchecked, so a state with
        // an unknown clip must not get in.
        const Name needed = animation.clip(state.clip) && !state.then.empty() ? state.then : state.clip;
        if (animation.clip(needed)) {
            animation.states.push_back(std::move(state));
        } else {
            assets.report(node.origin, join("unknown clip \"", needed, "\", expected one of those of \"", name, "\""));
        }
    }
    return animation;
}

const Clip* Animation::clip(Name name) const { return findClip(clips, name); }

}  // namespace engine
