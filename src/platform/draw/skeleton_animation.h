// Stand-in for a skeletal animation player on a hero figure: which animation plays, whether
// it loops, how fast, and how far in. The renderer poses the figure (drawn in code) from
// animation() and time(); the game only sets animations and the time scale.
#pragma once

#include "platform/core/component.h"

#include <string>

namespace platform {

class SkeletonAnimation : public Component {
 public:
  std::string figure;  // which figure the renderer draws
  float timeScale = 1;
  int sortingOrder = 0;

  // Starts `name` from its beginning (also when it is already playing).
  void setAnimation(std::string name, bool loop);
  [[nodiscard]] const std::string& animation() const { return animation_; }
  [[nodiscard]] bool loop() const { return loop_; }
  // Seconds into the current animation, scaled by timeScale.
  [[nodiscard]] float time() const { return time_; }
  // The time within an animation `duration` seconds long: wrapped when looping, held at
  // the end otherwise.
  [[nodiscard]] float timeWithin(float duration) const;

  void onFrame(float dt) override { time_ += dt * timeScale; }

 private:
  std::string animation_;
  bool loop_ = true;
  float time_ = 0;
};

}  // namespace platform
