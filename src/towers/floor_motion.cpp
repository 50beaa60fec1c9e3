/*
 * Starts scale and move tweens for floors and heroes on the engine's tween runner, which is
 * reached through the node's world. The calls return at once and the motion plays out later, so
 * the tweens are given a node reference instead of the node itself.
 */
#include "towers/floor_motion.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"

namespace game::floor_motion {

using platform::Ease;

namespace {
platform::TweenRunner& tweensOf(platform::Node& node) { return node.world().engine().tweens(); }
}  // namespace

void buildBounce(platform::Node& floor) {
  platform::TweenRunner& tweens = tweensOf(floor);
  const platform::NodeRef ref = floor.ref();
  // The second scale starts only when the first completes, so the two never drive the scale
  // together; 0.3 s in all.
  tweens.scaleTo(ref, 0.1f, 0.15f).setEase(Ease::InBounce).onComplete([&tweens, ref] {
    tweens.scaleTo(ref, 0.065f, 0.15f).setEase(Ease::InOutQuad);
  });
}

void addElastic(platform::Node& floor) {
  platform::TweenRunner& tweens = tweensOf(floor);
  const platform::NodeRef ref = floor.ref();
  // The sequence runs its parts one after the other, 0.75 s in all.
  tweens.sequence(ref)
      .append(tweens.scaleTo(ref, 0.08f, 0.5f).setEase(Ease::OutElastic))
      .append(tweens.scaleTo(ref, 0.065f, 0.25f).setEase(Ease::OutQuad));
}

void scaleTo(platform::Node& node, float scale, float seconds) { tweensOf(node).scaleTo(node.ref(), scale, seconds); }

void moveLocalTo(platform::Node& node, platform::Vec3 target, float seconds, std::function<void()> done) {
  auto& tween = tweensOf(node).moveLocalTo(node.ref(), target, seconds).setEase(Ease::InOutQuad);
  // An empty `done` is not registered, because calling an empty std::function throws.
  if (done) tween.onComplete(std::move(done));
}

}  // namespace game::floor_motion
