// Health as the player reads it, on the battle's top bar and on the result screens.
#pragma once

#include <string>
#include <utility>

namespace game {

// Whole numbers as they are; anything else with one decimal, so that 269.6 against 270
// does not read as a tie.
[[nodiscard]] std::string healthAmount(double health);

// Two totals that are compared: as healthAmount, with as many more decimals (up to three) as
// it takes for two different totals to read differently. Equal totals read the same.
[[nodiscard]] std::pair<std::string, std::string> comparedHealthAmounts(double a, double b);

}  // namespace game
