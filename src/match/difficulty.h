// The home screen's difficulty, kept in the store like the other settings: Classic (the
// game's own enemy, the default) or Hard (the look-ahead plays the enemy). A match pays the
// same either way.
#pragma once

#include <string>

namespace game {

enum class Difficulty { Classic = 0, Hard = 1 };

inline const std::string kDifficultyKey = "difficulty";

}  // namespace game
