/*
 * Turns health totals into short text, adding decimals only where a comparison needs them.
 */
#include "match/health_amount.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

std::string healthAmount(double health) {
  // Rounded before the whole-number test, so 269.96 reads "270", not "270.0".
  const double r = std::round(health * 10.0) / 10.0;
  return r == std::round(r) ? fmt::format("{:.0f}", r) : fmt::format("{:.1f}", r);
}

std::pair<std::string, std::string> comparedHealthAmounts(double a, double b) {
  std::pair<std::string, std::string> out{healthAmount(a), healthAmount(b)};
  // 269.96 and 270.04 both read "270" at first; two decimals tell them apart and end the loop.
  for (int decimals = 2; a != b && out.first == out.second && decimals <= 3; ++decimals)
    out = {fmt::format("{:.{}f}", a, decimals), fmt::format("{:.{}f}", b, decimals)};
  return out;
}

}  // namespace game
