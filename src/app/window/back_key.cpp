#include "app/window/back_key.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"

namespace app {

void pressBack(platform::Engine& engine) {
  const platform::World::Scope scope(engine.world());
  // The question over the menu is answered NO first, then the menu closes, then it opens.
  for (const char* name : {"LeaveNoBtn", "ClosePauseBtn", "PauseBtn"}) {
    platform::Node* node = engine.world().find(name);
    if (!node || !node->activeInHierarchy()) continue;
    if (auto* button = node->get<platform::UiButton>(); button && button->acceptsTaps()) {
      button->press();
      return;
    }
  }
}

}  // namespace app
