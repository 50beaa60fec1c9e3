// Both towers' total health as numbers on the battle's top bar, each on its own side. When
// the cards run out the greater total wins, so the player can read the totals at any time,
// not only guess them from the bar's shares. The numbers follow the towers as their health
// changes (the bar glides after them); a text is rewritten only when its number changes.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <string>

namespace platform {
class UiText;
}

namespace game {

class TowerTotals : public platform::Component {
 public:
  platform::Ref<platform::UiText> playerTotal;
  platform::Ref<platform::UiText> enemyTotal;

  void onStart() override { show(); }
  void onFrame(float) override { show(); }

  // What the texts hold: "" for a tower not in the scene.
  void show();

 private:
  std::string shownPlayer_;
  std::string shownEnemy_;
};

}  // namespace game
