#pragma once

#include "engine/data/node.h"

namespace engine {

class Assets;

/// An object's description with every `extends` in it worked out: fields override the template's one by one, a child
/// overrides the inherited child of the same name (or replaces it, if it extends something itself), and
/// `Component: none` drops an inherited component.
Node expandBlueprint(Assets& assets, const Node& written);

/// The file of the template at this path.
std::string templateFile(std::string_view path);

}  // namespace engine
