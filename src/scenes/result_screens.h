// The win, loss and pause screens of the battle, with their buttons, the question before the
// menu's HOME leaves the match, and the card-unlock panel on the win screen. All start hidden.
#pragma once

#include "platform/core/ref.h"

namespace platform {
class Node;
class World;
class UiButton;
class UiText;
}  // namespace platform

namespace scenes {

struct ResultScreens {
  platform::NodeRef win;
  platform::NodeRef loss;
  platform::NodeRef pause;
  platform::NodeRef unlock;
  platform::Ref<platform::UiButton> winNext;
  platform::Ref<platform::UiButton> winHome;
  platform::Ref<platform::UiButton> lossRestart;
  platform::Ref<platform::UiButton> lossHome;
  platform::Ref<platform::UiButton> winReplay;   // "Watch replay", when the program offers it
  platform::Ref<platform::UiButton> lossReplay;
  platform::Ref<platform::UiButton> closePause;
  platform::Ref<platform::UiButton> pauseHome;
  platform::NodeRef leaveConfirm;  // asked before the menu's HOME leaves the match
  platform::Ref<platform::UiButton> leaveYes;
  platform::Ref<platform::UiButton> leaveNo;
  platform::Ref<platform::UiText> coinGain;
  platform::Ref<platform::UiText> winTitle;
  platform::Ref<platform::UiText> lossTitle;
};

ResultScreens addResultScreens(platform::World& world, platform::Node& canvas);

}  // namespace scenes
