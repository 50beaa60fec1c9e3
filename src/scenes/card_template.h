// The battle card: face image, number, upgrade stars, button, the CardScript and its
// trigger area (sized by the board).
#pragma once

#include "platform/core/template.h"

#include <string>
#include <vector>

namespace scenes {

platform::Template makeCardTemplate();

// Card face image per card id (index = id; index 0 is the blank face).
std::vector<std::string> cardFaceSprites();

}  // namespace scenes
