// The flame box: aims its nozzle at the opposing tower's first floor, lights the flame and
// sweeps it to the last floor in 3 s while the fuel gauge runs empty; then the flame goes
// out, the gauge refills over 2 s and the turn passes. With no opposing floor the flame is
// not lit but the refill and the hand-over still happen.
#pragma once

#include "platform/core/ref.h"
#include "towers/common_details_box.h"

namespace platform {
class UiImage;
}

namespace game {

class FlameBox : public CommonDetailsBox {
 public:
  platform::Ref<platform::UiImage> FuelImg;  // fill amount 1 = full
  platform::NodeRef DamagePoint;           // active only while the flame burns

  void onStart() override;
  void FireMethod() override;
  void RefillFuel();
};

}  // namespace game
