#include "app/window/back_key.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_button.h"

namespace app {

void pressBack(platform::Engine& engine) {
  const platform::World::Scope scope(engine.world());
  for (const char* name : {"ClosePauseBtn", "PauseBtn"}) {
    platform::Node* node = engine.world().find(name);
    if (!node || !node->activeInHierarchy()) continue;
    if (auto* button = node->get<platform::UiButton>(); button && button->acceptsTaps()) {
      button->press();
      return;
    }
  }
}

}  // namespace app
