// What a card does, in one line that starts with its number and name ("3 · Laser: ..."):
// the line a press-and-hold on a card shows, and the hint the first time a special card is
// dealt. The figures come from the tuning the cards play with.
#pragma once

#include <string>

namespace scenes {

// Empty for an id that is no card.
std::string cardLine(int cardId);

}  // namespace scenes
