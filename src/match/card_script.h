// One card on the board. It shows its number and upgrade stars, stays unplayable while a
// card of a later row overlaps it (trigger areas in canvas space), and carries out its play
// when the board's UseCard event names its unique id.
#pragma once

#include "platform/core/event.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <string>
#include <vector>

namespace platform {
class UiButton;
class UiText;
}  // namespace platform

namespace game {

class CardScript : public platform::Component {
 public:
  platform::Ref<platform::UiButton> CardBtn;
  int CarLayer = 0;  // row, counting from 1 at the top
  int CardId = 0;
  platform::Ref<platform::UiText> CardNumber;
  int SetLevelCard = 0;
  std::vector<platform::NodeRef> StarObj;
  std::string uniqueID;
  std::vector<platform::Ref<CardScript>> AttechCardList;  // blocking cards overlapping this one

  void onEnable() override;
  void onDisable() override;
  void onStart() override;
  void onFrame(float dt) override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;

  void OnCardClicked(bool isPlayer);
  void PowerCheck(const std::string& id, bool IsPlayer);
  void ScaleDownButton();

  [[nodiscard]] bool played() const { return played_; }

 private:
  void setBlocked(bool blocked);
  bool played_ = false;
  platform::Connection useCard_;
};

}  // namespace game
