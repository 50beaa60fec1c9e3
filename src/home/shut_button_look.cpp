/*
 * Each call reads the button's interactable state afresh and writes colour and alpha from it;
 * without a button the look is open, and absent parts are skipped.
 */
#include "home/shut_button_look.h"

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace game {

void ShutButtonLook::follow() {
  const auto* b = button.get();
  shut_ = b && !b->interactable();
  if (auto* p = picture.get()) p->setColor(shut_ ? shutColor : openColor);
  const float alpha = shut_ ? shutAlpha : 1.0f;
  for (auto& caption : captions)
    if (auto* t = caption.get()) t->setAlpha(alpha);
  for (auto& mark : marks)
    if (auto* m = mark.get()) m->setAlpha(alpha);
}

}  // namespace game
