// A home-screen toggle over one stored setting that no manager owns (the first battle's
// hints, the colour-blind palette): a tap flips the stored value between `onValue` and
// `offValue` and saves it; the "off" mark shows while the setting is off. With
// `reloadScene` set, the scene is built again after the change, for a setting that the
// scene reads when it is built; its settings panel comes up open again.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <string>

namespace platform {
class UiButton;
}

namespace game {

class StoredToggle : public platform::Component {
 public:
  platform::Ref<platform::UiButton> button;
  platform::NodeRef offMark;
  std::string key;
  int onValue = 1;
  int offValue = 0;
  int defaultValue = 0;  // read when the key is absent
  int reloadScene = -1;  // the scene to load after a change; -1 keeps the scene

  void onStart() override;
  void onEnable() override;

  [[nodiscard]] bool isOn() const;
  void flip();
  void refresh();

 private:
  void bind();
  bool bound_ = false;
};

}  // namespace game
