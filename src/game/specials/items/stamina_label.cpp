#include "game/specials/items/stamina_label.h"

#include <array>
#include <charconv>

#include "game/fighters/fighter_combat.h"
#include "game/tags.h"

namespace game {

void StaminaUITemp::onFrame() {
    const auto combat = findByTag(tag::Player).component<FighterCombat>();
    if (!combat || !staminatext) return;
    _stamina = combat->currentStamina;
    std::array<char, 16> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), _stamina, std::chars_format::general, 7);
    staminatext->text = "Stamina: " + std::string(digits.begin(), written.ptr);
}

}  // namespace game
