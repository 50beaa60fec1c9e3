/*
 * Drives a tower hero's two independent activities, moving and shooting. Movement is done by
 * tweens, and both moves first stop the endless hover. For shooting, onTriggerEnter fills targets
 * and starts ContinuousFire, which sets the pace, while ProjectTileFire drops units that have gone
 * and launches the shot. isFiring ties these together, so that one loop at a time works through
 * the list.
 */
#include "units/defending_hero.h"

#include "feedback/audio_manager.h"
#include "platform/audio/sound_source.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/draw/skeleton_animation.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween_runner.h"

namespace game {

namespace {
// Seconds of the grow-in, of a move with the tower and of a projectile's flight.
constexpr float kGrowSeconds = 0.5f, kMoveSeconds = 1, kFlightSeconds = 1;
constexpr float kFireTimeScale = 3;  // playback speed of the wizard's "Fire"

// A unit can still resolve while it is being destroyed or switched off, so a non-null node alone
// does not make it a target.
bool gone(const platform::NodeRef& target) {
  const platform::Node* n = target.get();
  return !n || n->destroying() || !n->activeInHierarchy();
}
}  // namespace

void DefendingHero::onCreate() { engine().tweens().scaleTo(node().ref(), rules_.grownScale, kGrowSeconds); }

// The hover changes the height without end and would pull against a move on the same axis.
void DefendingHero::killHover() {
  auto& tweens = engine().tweens();
  if (tweens.isPlaying(hoverTween)) tweens.kill(hoverTween);
}

void DefendingHero::StartHoverEffect() {
  // Swings between the present height and hoverDistance above it, so from y 5 to 5.2 by default.
  // The height is read once, here.
  hoverTween = engine().tweens().moveYTo(node().ref(), node().position().y + hoverDistance, hoverDuration)
                   .setEase(platform::Ease::InOutSine).setLoops(-1, platform::LoopType::Yoyo);
}

void DefendingHero::MoveUp() {
  killHover();
  // The same rise whatever the added floor's height: the next StopHoverAndMove corrects it.
  engine().tweens().moveYTo(node().ref(), node().position().y + moveAmount, kMoveSeconds).setEase(platform::Ease::OutBack);
}

void DefendingHero::StopHoverAndMove(platform::Vec3 newposition) {
  killHover();
  if (rules_.logsMoves) engine().log().info("Move Checked := " + platform::formatVector(newposition));
  engine().tweens().moveTo(node().ref(), newposition, kMoveSeconds).setEase(platform::Ease::InOutQuad);
}

void DefendingHero::onTriggerEnter(platform::Collider& other) {
  platform::Node& o = other.node();
  if (IsEnemy != rules_.onEnemyTower || !o.compareTag(rules_.targetTag)) return;
  targets.push_back(o.ref());
  // A second loop over the same list would double the rate of fire.
  if (!isFiring) startRoutine(ContinuousFire());
}

platform::Routine DefendingHero::ContinuousFire() {
  isFiring = true;
  while (!targets.empty()) {
    if (rules_.animatesShots) {
      if (auto* figure = SkeletonAnimation.get()) figure->timeScale = kFireTimeScale;
      setAnimation("Fire");
    }
    ProjectTileFire();
    co_await platform::WaitSeconds{fireRate};
    // The front unit stays the target until it has gone. The list may have been emptied by
    // ProjectTileFire before the wait, hence the check ahead of front(). A unit that arrives
    // during that wait is picked up by this same loop, as isFiring is still true.
    if (!targets.empty() && gone(targets.front())) targets.erase(targets.begin());
  }
  isFiring = false;
}

void DefendingHero::ProjectTileFire() {
  // A unit further down the list may have gone before its turn came: never aim at it.
  while (!targets.empty() && gone(targets.front())) targets.erase(targets.begin());
  if (targets.empty()) {
    if (rules_.animatesShots) setAnimation("animation");
    return;
  }
  if (projectileTemplate.empty()) return;
  const platform::Node* muzzle = firePoint.get();
  const platform::Vec3 at = muzzle ? muzzle->position() : node().position();
  platform::NodeRef ball = world().instantiate(projectileTemplate, at, platform::Vec3(0, 0, 0));
  platform::Node* b = ball.get();
  if (!b) return;
  b->setTag(rules_.ballTag);
  if (auto* s = fireSource.get(); s && AudioManager::CanPlayAudio()) s->play();
  const platform::Vec3 aim = targets.front()->position();
  // The callback captures the world and the projectile, not the hero, so a shot in flight is still
  // removed if the hero goes first.
  platform::World* w = &world();
  engine().tweens().moveTo(ball, aim, kFlightSeconds).setEase(platform::Ease::Linear).onComplete([w, ball] {
    w->destroy(ball);
  });
}

void DefendingHero::setAnimation(const std::string& name) {
  if (auto* figure = SkeletonAnimation.get()) figure->setAnimation(name, true);
}

}  // namespace game
