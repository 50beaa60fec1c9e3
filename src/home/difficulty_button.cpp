/*
 * Keeps the chosen difficulty in the key-value store alone: the button holds no copy, so the
 * caption and the flip both read it through current(). A tap writes the opposite value, saves it
 * and then redraws the caption from the store.
 */
#include "home/difficulty_button.h"

#include "feedback/vibration_controller.h"
#include "match/match_sounds.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"

namespace game {

void DifficultyButton::onStart() {
  if (auto* b = button.get()) {
    const auto self = ref<DifficultyButton>();
    b->addTapHandler([self] {
      if (auto* d = self.get()) d->flip();
    });
  }
  refresh();
}

Difficulty DifficultyButton::current() const {
  // Anything but Hard in a damaged store is the default.
  return engine().store().getInt(kDifficultyKey, 0) == static_cast<int>(Difficulty::Hard) ? Difficulty::Hard
                                                                                         : Difficulty::Classic;
}

void DifficultyButton::flip() {
  VibrationController::TriggerSelection();
  sounds::buttonClick();
  auto& store = engine().store();
  // A damaged value counts as Classic in current(), so the first tap on one stores Hard.
  store.setInt(kDifficultyKey, static_cast<int>(current() == Difficulty::Hard ? Difficulty::Classic : Difficulty::Hard));
  store.save();
  refresh();
}

void DifficultyButton::refresh() {
  if (auto* t = caption.get()) t->setText(current() == Difficulty::Hard ? "HARD" : "CLASSIC");
}

}  // namespace game
