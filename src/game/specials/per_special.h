#pragma once

#include <array>
#include <string_view>

#include "game/flow/state/save_manager.h"

namespace game {

/// One thing for each of the eight specials: its icon, its effect or its item.
template <class Thing>
class PerSpecial {
public:
    static constexpr int count = 8;

    /// Empty for `NONE` and for a number that names no special.
    Thing operator[](PUSTATE special) const {
        const int number = static_cast<int>(special);
        return number >= 1 && number <= count ? things_.at(static_cast<std::size_t>(number - 1)) : Thing{};
    }
    auto begin() const { return things_.begin(); }
    auto end() const { return things_.end(); }

    /// Lists the eight among the fields of the component that holds them.
    void listAmong(engine::Fields& fields, std::string_view capBeer = "CapBeer") {
        const std::array<std::string_view, count> names{"Modc",  "Geys",  "Ruggers", "Kim",
                                                        capBeer, "Shawk", "Taxi",    "Jack"};
        for (std::size_t index = 0; index < names.size(); ++index) fields(names.at(index), things_.at(index));
    }

private:
    std::array<Thing, count> things_{};
};

}  // namespace game
