#pragma once

namespace game::street {

/// The band of depth in which feet walk: the front of the street, and its back.
inline constexpr float front = -4.5F;
inline constexpr float back = -1.4F;

}  // namespace game::street
