/*
 * Runs one flame attack as a single tween sequence: snap the nozzle to the first floor, light the
 * flame, sweep to the last floor, then clean up. FireMethod() records the owed turn at the start,
 * and the sequence's completion calls RefillFuel(), which pays it. The damage point is switched on
 * by the first step and off by the refill.
 */
#include "weapons/flame_box.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/ui_image.h"
#include "towers/widgets.h"
#include "towers/tower_side.h"

#include <cmath>
#include <optional>
#include <utility>

namespace game {

namespace {
constexpr float kSweepSeconds = 3.0f;
constexpr float kRefillSeconds = 2.0f;
constexpr float kNozzleReturnSeconds = 0.5f;
}  // namespace

void FlameBox::onStart() { StartUp(); }

void FlameBox::FireMethod() {
  FireAudio();
  oweHandOver();
  auto& tweens = engine().tweens();
  platform::Sequence& S = tweens.sequence(node().ref());

  std::optional<std::pair<platform::Vec3, platform::Vec3>> P;
  platform::Node* point = DamagePoint.get();
  // The tag names the side that fires, and it is set before the sequence activates the point.
  if (point) point->setTag(IsEnemy ? "EnemyBall" : "PlayerBall");
  if (auto* gen = TowerSide::opposing(IsEnemy)) P = gen->GetFirstAndLastObjectPosition();

  if (P && obj1.get()) {
    const platform::Vec3 g = obj1->position();
    const platform::Vec3 F = P->first;
    const platform::Vec3 L = P->second;
    // Both headings are taken once, from the nozzle's position at the shot, so floors that move
    // during the sweep are not followed.
    const float a1 = platform::headingDegrees(F - g);
    const float a2 = platform::headingDegrees(L - g);
    // This turn takes no time. Lighting the flame in its completion ensures that the nozzle
    // already points at the first floor.
    S.append(tweens.rotateTo(obj1, {0, 0, a1}, 0).onComplete([this] {
      if (platform::Node* p = DamagePoint.get()) p->setActive(true);
      widgets::play(FireParticle);
    }));
    S.append(tweens.rotateTo(obj1, {0, 0, a2}, kSweepSeconds));
    S.setLoops(1, platform::LoopType::Yoyo);
    // Inserted at 0, the gauge runs beside the sweep and takes the same 3 s, so it is empty as the
    // nozzle reaches the last floor.
    if (platform::Node* gauge = FuelImg.get() ? &FuelImg->node() : nullptr)
      S.insert(0, tweens.fillTo(
                      gauge->ref(), [this] { return widgets::fill(FuelImg); }, [this](float v) { widgets::setFill(FuelImg, v); },
                      0, kSweepSeconds));
  }

  // Set outside the target check, because the turn must pass even when there was nothing to sweep.
  S.onComplete([this] {
    widgets::stop(FireParticle);
    RefillFuel();
    if (obj1.get())
      engine().tweens().rotateTo(obj1, {0, 0, IsEnemy ? 180.0f : 0.0f}, kNozzleReturnSeconds);
  });
}

void FlameBox::RefillFuel() {
  if (platform::Node* p = DamagePoint.get()) p->setActive(false);
  if (FuelImg.get())
    engine()
        .tweens()
        .fillTo(FuelImg->node().ref(), [this] { return widgets::fill(FuelImg); }, [this](float v) { widgets::setFill(FuelImg, v); },
                1, kRefillSeconds)
        .setEase(platform::Ease::InOutQuad);
  // The turn passes as the refill starts and does not wait for its 2 s.
  handOverOwedTurn();
}

}  // namespace game
