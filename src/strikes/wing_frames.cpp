/*
 * Cycles a sprite through a list of images until its routine is stopped: three frames show 0, 1,
 * 2, 0 and so on.
 */
#include "strikes/wing_frames.h"

#include "platform/draw/sprite.h"

namespace game {

platform::Routine flapWings(platform::Ref<platform::Sprite> body, std::vector<std::string> frames, float interval) {
  size_t frame = 0;
  while (true) {
    if (!frames.empty()) {
      if (auto* sprite = body.get()) sprite->image = frames[frame % frames.size()];
      ++frame;
    }
    if (interval > 0)
      co_await platform::WaitSeconds{interval};
    else
      co_await platform::WaitFrame{};
  }
}

}  // namespace game
