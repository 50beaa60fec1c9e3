#include "units/robots.h"

#include "platform/core/node.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_runner.h"

namespace game {

namespace {
constexpr float kRecoilStep = 0.1f;  // seconds of each of the three recoil moves
constexpr GroundUnitRules kRobotRules{.kind = GroundUnitKind::Robot, .stopMin = 1.1f, .stopMax = 1.5f,
                                      .aimPlayer = 0.18f, .aimEnemy = 0.18f};
}  // namespace

Robots::Robots() : GroundUnit(kRobotRules) { healthDecreaseRate = 1; }

void Robots::shoot(platform::Vec3 direction) {
  // The shot leaves as the body springs forward out of its recoil; the robot fires flat.
  auto fire = [this, direction] {
    platform::Vec3 flat = direction;
    flat.z = 0;
    const float length = glm::length(platform::Vec2(flat.x, flat.y));
    const platform::Vec2 heading = length > 0.00001f ? platform::Vec2(flat.x, flat.y) / length : platform::Vec2(0, 0);
    launch(flat, heading * projectileSpeed);
  };
  if (!Body.get()) {
    fire();
    return;
  }
  engine().tweens().moveLocalXTo(Body, -0.6f, kRecoilStep).onComplete([this, fire] {
    engine().tweens().moveLocalXTo(Body, 0.5f, kRecoilStep).onComplete([this] {
      engine().tweens().moveLocalXTo(Body, 0.0f, kRecoilStep);
    });
    fire();
  });
}

}  // namespace game
