#pragma once

#include "engine/core/object.h"

namespace engine {

/// The object that a reference in data names: a name or a path of names, looked for below `from`, then below its
/// parent, and so on through the whole scene. "." is `from` itself.
ObjectRef resolveReference(const Object& from, std::string_view path);

/// The same, looking through the whole scene from its top objects down. It finds hidden objects too.
ObjectRef findInScene(const World& world, std::string_view path);

}  // namespace engine
