/*
 * Runs one attack as a single tween sequence, whose completion puts the flame out, starts the
 * refill and passes the turn. FireMethod() tags the damage point for the firing side, asks the
 * opposing generator for its first and last floor positions and turns those into nozzle angles.
 * owedHandOvers_ goes up at the shot and down in RefillFuel(), so onDestroy() knows how many turns
 * are still owed.
 */
#include "weapons/flame_box.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/ui_image.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"
#include "weapons/weapon_fx.h"
#include "match/turn_hand_over.h"

#include <cmath>
#include <optional>
#include <utility>

namespace game {

namespace {
constexpr float kRadToDeg = 57.2957795131f;
constexpr float kSweepSeconds = 3.0f;
constexpr float kRefillSeconds = 2.0f;
constexpr float kNozzleReturnSeconds = 0.5f;
}  // namespace

void FlameBox::onStart() { StartUp(); }

void FlameBox::onDestroy() {
  fx::settleOwedHandOver(*this, owedHandOvers_);
  CommonDetailsBox::onDestroy();
}

void FlameBox::FireMethod() {
  FireAudio();
  ++owedHandOvers_;
  auto& tweens = engine().tweens();
  platform::Sequence& S = tweens.sequence(node().ref());

  std::optional<std::pair<platform::Vec3, platform::Vec3>> P;
  platform::Node* point = DamagePoint.get();
  if (IsEnemy) {
    if (point) point->setTag("EnemyBall");
    if (auto* gen = TowerGenerator::Instance.get()) P = gen->GetFirstAndLastObjectPosition();
  } else {
    if (point) point->setTag("PlayerBall");
    if (auto* gen = EnemyTowerGenerator::Instance.get()) P = gen->GetFirstAndLastObjectPosition();
  }

  if (P && obj1.get()) {
    const platform::Vec3 g = obj1->position();
    const platform::Vec3 F = P->first;
    const platform::Vec3 L = P->second;
    // World angle from nozzle to floor: an offset of (10, 10) gives 45 degrees, (-10, 0) gives
    // 180.
    const float a1 = std::atan2(F.y - g.y, F.x - g.x) * kRadToDeg;
    const float a2 = std::atan2(L.y - g.y, L.x - g.x) * kRadToDeg;
    // The zero-length turn snaps the nozzle to the first floor, and its completion lights the
    // flame, so nothing burns before the nozzle is on target.
    S.append(tweens.rotateTo(obj1, {0, 0, a1}, 0).onComplete([this] {
      if (platform::Node* p = DamagePoint.get()) p->setActive(true);
      fx::play(FireParticle);
    }));
    S.append(tweens.rotateTo(obj1, {0, 0, a2}, kSweepSeconds));
    S.setLoops(1, platform::LoopType::Yoyo);
    // Inserted at 0, the gauge drains alongside the sweep instead of after it.
    if (platform::Node* gauge = FuelImg.get() ? &FuelImg->node() : nullptr)
      S.insert(0, tweens.fillTo(
                      gauge->ref(), [this] { return fx::fill(FuelImg); }, [this](float v) { fx::setFill(FuelImg, v); },
                      0, kSweepSeconds));
  }

  S.onComplete([this] {
    fx::stop(FireParticle);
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
        .fillTo(FuelImg->node().ref(), [this] { return fx::fill(FuelImg); }, [this](float v) { fx::setFill(FuelImg, v); },
                1, kRefillSeconds)
        .setEase(platform::Ease::InOutQuad);
  if (owedHandOvers_ > 0) --owedHandOvers_;
  // The turn passes as the refill starts, without waiting for its 2 s.
  TurnHandOver::passTurn(IsEnemy, HandOverKind::Box);
}

}  // namespace game
