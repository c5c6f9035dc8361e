#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"

namespace engine {

/// The value of a listed field, as a person would read it.
std::optional<std::string> fieldText(Component& component, std::string_view field);

/// One number for the whole scene: every object's place and switches, and every listed field.
/// An `earlier` one is mixed in.
std::uint64_t stateHash(const World& world, std::uint64_t earlier = 0);

}  // namespace engine
