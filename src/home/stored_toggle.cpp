#include "home/stored_toggle.h"

#include "feedback/vibration_controller.h"
#include "home/open_scroll_view.h"
#include "match/match_sounds.h"
#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"

namespace game {

void StoredToggle::onStart() { bind(); }

void StoredToggle::onEnable() { bind(); }

void StoredToggle::bind() {
  // At the first of enable and start: the panel is opened by a tap, and the next tap may
  // come before this toggle's start step.
  if (!bound_) {
    bound_ = true;
    if (auto* b = button.get()) {
      const auto self = ref<StoredToggle>();
      b->addTapHandler([self] {
        if (auto* t = self.get()) t->flip();
      });
    }
  }
  refresh();
}

bool StoredToggle::isOn() const { return engine().store().getInt(key, defaultValue) == onValue; }

void StoredToggle::flip() {
  VibrationController::TriggerSelection();
  sounds::buttonClick();
  auto& store = engine().store();
  store.setInt(key, isOn() ? offValue : onValue);
  store.save();
  refresh();
  if (reloadScene >= 0) {
    OpenScrollView::OpenAtNextStart = true;
    engine().loadScene(reloadScene);
  }
}

void StoredToggle::refresh() {
  if (auto* mark = offMark.get()) mark->setActive(!isOn());
}

}  // namespace game
