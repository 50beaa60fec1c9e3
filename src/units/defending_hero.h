// What the archer and the wizard share: a hero that stands on top of its tower, follows the
// tower's top when the builder says so, and defends the tower against the other side's
// ground units. A unit of the other side that enters the hero's trigger area (its reach)
// joins `targets`, in order of arrival; the hero then fires a hero projectile at the first
// target once every `fireRate` seconds until the list is empty. A projectile flies for one
// second, linearly, to where its target stood when it was fired, hurts every ground unit it
// touches on the way (the units read its tag) and is destroyed at the end of its flight.
//
// A hero fires only from its own tower: the archer from the player's, the wizard from the
// enemy's; on the wrong tower it still follows the tower but never takes a target.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/statics.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"
#include "platform/tween/tween_handle.h"
#include "units/hero_common_details.h"

#include <string>
#include <vector>

namespace platform {
class SoundSource;
}  // namespace platform

namespace game {

// What sets the archer and the wizard apart.
struct HeroRules {
  bool onEnemyTower = false;    // the IsEnemy value under which the hero fires
  const char* targetTag = "";   // the units it shoots ("EnemyObj" / "PlayerObj")
  const char* ballTag = "";     // its projectiles ("ArcherBall" / "WizardBall")
  float grownScale = 1;         // uniform scale the figure grows to at creation
  bool logsMoves = false;       // "Move Checked := " on every StopHoverAndMove
  bool animatesShots = false;   // drives its skeletal animation ("Fire" / "animation")
};

class DefendingHero : public HeroCommonDetails {
 public:
  float hoverDistance = 0.2f;  // world units of the hover swing
  float hoverDuration = 1;     // seconds of one swing
  float moveAmount = 0.7f;     // rise of MoveUp()
  platform::TweenHandle hoverTween;  // the running hover swing, if any
  bool IsEnemy = false;              // true on the enemy's tower (set by its builder)
  std::vector<platform::NodeRef> targets;  // ground units in reach, in order of arrival
  platform::Template projectileTemplate;   // the hero projectile
  platform::NodeRef firePoint;             // where hero projectiles appear
  float fireRate = 1;                      // seconds between shots
  platform::Ref<platform::SoundSource> fireSource;  // the sound of each shot, if sounds may play
  bool isFiring = false;                   // true while ContinuousFire runs

  // Creation: the figure grows in to its scale over half a second.
  void onCreate() override;
  void onTriggerEnter(platform::Collider& other) override;
  // The tower builder spawned it on the enemy's tower.
  void standOnEnemyTower() override { IsEnemy = true; }

  void StartHoverEffect();
  void MoveUp() override;
  void StopHoverAndMove(platform::Vec3 newposition) override;
  platform::Routine ContinuousFire();
  void ProjectTileFire();

 protected:
  explicit DefendingHero(HeroRules rules) : rules_(rules) {}

 private:
  void killHover();
  void setAnimation(const std::string& name);

  HeroRules rules_;
};

// A hero under its own name, registered in its own class's Instance at its start step.
template <typename Self>
class RegisteredHero : public DefendingHero {
 public:
  static inline const platform::StaticRef<Self> Instance;

  void onStart() override { Instance = ref<Self>(); }

 protected:
  using DefendingHero::DefendingHero;
};

}  // namespace game
