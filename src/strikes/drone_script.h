// The attack drone (card 10). It flies an arched path to its side's drop place, then for
// each bomb in turn: brings the bomb under itself, rises or sinks to one floor above a
// random opposing floor, swings back like a pendulum, whips forward and lets the bomb go
// with a push in its side's direction. After the last bomb (or at once when there is no
// bomb or no opposing floor) it hands the turn over, climbs 10 units and removes itself
// and the bombs it still carries. Every step is chained by tween completions.
//
// With the defaults one bomb takes 0.05 + 0.5 + 1 + 0.15 + 0.15 = 1.85 seconds.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

#include <string>
#include <vector>

namespace platform {
class ParticleEffect;
class SoundSource;
class Sprite;
}  // namespace platform

namespace game {

class AirStrikeManager;
class EnemyStrikeManager;
class StrikeManager;

class DroneScript : public platform::Component {
 public:
  // Exactly one of the two is set by the launching manager.
  platform::Ref<AirStrikeManager> airStrikeManager;
  platform::Ref<EnemyStrikeManager> enemyStrikeManager;
  platform::Ref<platform::Sprite> spriteRenderer;  // the body, animated by the wing frames
  std::vector<std::string> sprites;                // wing frames (image names)
  float spriteChangeInterval = 0.2f;               // seconds per wing frame
  platform::NodeRef firePlacePosition;             // the drop place, set by the manager
  float curveHeight = 3;                           // arch of the approach, world units
  int waypointCount = 5;                           // inner points of the approach path
  int speed = 5;                                   // along the approach, units per second
  float pendulumAngle = 30;                        // degrees
  float pendulumDuration = 1;                      // seconds of the back swing
  std::vector<platform::NodeRef> Bomb;             // children, each with a body and a DroneBombDamage
  platform::NodeRef BombFirePosition;              // where a bomb hangs before its swing
  int currentBombIndex = 0;
  platform::Ref<platform::ParticleEffect> BombDropParticle;
  float bombForce = 0;                  // one physics step of force on a released bomb
  platform::Vec2 PlayerforceDirection;  // world direction of the player's push
  platform::Vec2 EnemyForceDir;         // and of the enemy's
  bool IsEnemy = false;
  platform::Ref<platform::SoundSource> audioSource;  // the drone's own sound
  platform::Ref<platform::SoundSource> WingSource;   // the wing buzz

  void onStart() override;

  platform::Routine WingsStart();
  // n + 2 points from start to end, the inner ones raised by sin(pi t) x height.
  [[nodiscard]] static std::vector<platform::Vec3> GenerateCurvePath(platform::Vec3 start, platform::Vec3 end,
                                                                     int numPoints, float height);
  void MoveAlongCurve(const std::vector<platform::Vec3>& curvePath);
  void OnReachFirePlace();
  void StartHoverAndPendulum();
  void StartPendulum();
  void ApplyBombForce();
  void OnPendulumComplete();
  void MoveDroneUpwards();

 private:
  // The launching side's manager (whose target list holds the opposing floors), or null.
  [[nodiscard]] StrikeManager* manager() const;
  [[nodiscard]] platform::Node* bomb(int index) const;

  bool leaving_ = false;
};

}  // namespace game
