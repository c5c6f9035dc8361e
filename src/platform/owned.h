#pragma once

#include <memory>
#include <type_traits>

namespace platform {

template <auto Release>
struct Releaser {
    template <class Thing>
    void operator()(Thing* thing) const {
        if constexpr (std::is_invocable_v<decltype(Release), Thing*>) {
            Release(thing);
        } else {
            Release(&thing);
        }
    }
};

/// Owns something that a C library made, and hands it, or its address, to `Release` in the end.
template <class Thing, auto Release>
using Owned = std::unique_ptr<Thing, Releaser<Release>>;

}  // namespace platform
