// One-line hooks for the level analytics. The match reports to the analytics service
// directly with the same arguments; these exist for controls and scripts that want them.
#pragma once

namespace game {

class GameEvent {
 public:
  GameEvent() = delete;
  static void StartLevel(int LevelNumber);
  static void LevelFailed(int LevelNumber);
  static void LevelWin(int LevelNumber);
};

}  // namespace game
