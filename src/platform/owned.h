#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct Releaser {
    template <class Thing>
    void operator()(Thing* thing) const {
        Release(thing);
    }
};

/// Owns something that a C library made, and hands it to `Release` in the end.
template <class Thing, auto Release>
using Owned = std::unique_ptr<Thing, Releaser<Release>>;

}  // namespace platform
