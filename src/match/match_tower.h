// What the turn flow and the result ask of a tower, without knowing the towers' classes.
// The two tower generators implement it and register as the player's and the enemy's
// tower when they start; a board tested on its own has none.
#pragma once

#include "platform/core/statics.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// One floor of a tower as the match publishes it (the replay hashes these).
struct FloorView {
  int boxNumber = 0;
  float health = 0;               // what its health slider holds
  platform::Vec3 position{0.0f};  // world position of its node
};

class MatchTower : public platform::Component {
 public:
  static inline const platform::StaticRef<MatchTower> Player;
  static inline const platform::StaticRef<MatchTower> Enemy;
  // Raised when a tower takes a played card, before its action starts: the card id,
  // whether the tower is the enemy's, and whether the card adds a floor (the tower had no
  // box of that number to fire). Looks listen; the match itself does not.
  static inline const platform::StaticEvent<int, bool, bool> CardApplied;

  // A side's tower by flag (the enemy's when `enemy`), so callers name the pair once;
  // null while that tower is not in the scene.
  [[nodiscard]] static MatchTower* of(bool enemy) { return enemy ? Enemy.get() : Player.get(); }

  [[nodiscard]] virtual bool hasNoFloor() const = 0;
  [[nodiscard]] virtual int floorCount() const = 0;
  // A floor of this box number stands: its card fires it rather than adding a floor.
  [[nodiscard]] virtual bool hasBox(int boxNumber) const = 0;
  // The sum of the floors' health slider values.
  [[nodiscard]] virtual float totalHealth() const = 0;
  // Every entry of the floor list, bottom first; an entry whose floor is gone is empty.
  [[nodiscard]] virtual std::vector<std::optional<FloorView>> floorViews() const = 0;
  // Turn highlight of every floor, on or off.
  virtual void SelectedFloor() = 0;
  virtual void UnselectedFloor() = 0;
  // A played card of this side (AttackFromPlayer / AttackFromEnemy).
  virtual void playCard(int cardId) = 0;
  // Takes the level's floor string and starts the build (GenerateTower / GenerateFloor).
  virtual void buildFrom(const std::string& floorString) = 0;
};

}  // namespace game
