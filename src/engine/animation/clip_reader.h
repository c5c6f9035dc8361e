#pragma once

#include <initializer_list>

#include "engine/animation/clip.h"
#include "engine/data/node.h"

namespace engine {

class Assets;

/// Reads one clip; its `like` names one of `known`.
Clip readClip(Assets& assets, const Node& node, const std::vector<Clip>& known = {});
/// Reads a map of clips into `clips`, where each replaces an inherited one of its name.
void readClips(Assets& assets, const Node& node, std::vector<Clip>& clips);
const Clip* findClip(const std::vector<Clip>& clips, Name name);

/// Reports a node that is no map, and each key of it that is not allowed.
void checkKeys(Assets& assets, const Node& node, std::initializer_list<std::string_view> allowed);
/// The items of the list under a key; none, with a report, if something else stands there.
const std::vector<Node>& listAt(Assets& assets, const Node& map, std::string_view key);

}  // namespace engine
