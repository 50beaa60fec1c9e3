// The floor box: the abstract base of every weapon box that a tower is stacked from.
// It owns the floor's health (the value of its health slider, nowhere else), takes the
// opposing side's projectiles through its trigger area, blinks, shows damage pop-ups and
// asks its tower generator to remove the floor when the health runs out. The weapon box
// types derive from it and override FireMethod().
//
// References held here are weak: a slider, sprite or effect that has gone reads as absent
// and the step that needs it is skipped.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/template.h"

#include <array>
#include <string>
#include <vector>

namespace platform {
class UiSlider;
class Sprite;
class ParticleEffect;
class SoundSource;
}  // namespace platform

namespace game {

// Upgrade values carried by a box template; the battle reads neither.
struct FloorDetails {
  int updateDamage = 0;
  int updateHealth = 0;
};

class CommonDetailsBox : public platform::Component {
 public:
  ~CommonDetailsBox() override = default;

  // --- fields, in the order the scene sets them ---
  bool IsEnemy = false;
  platform::Ref<platform::ParticleEffect> DropBoxAfterParticle;
  int BoxNumber = 0;
  platform::Ref<platform::ParticleEffect> ElectroFloorParticle;
  platform::NodeRef DamageTextParetn;
  platform::Template DamegText;  // carries a DamagePopup
  platform::NodeRef obj1;
  platform::NodeRef obj2;
  platform::NodeRef obj3;
  platform::Ref<platform::ParticleEffect> FireParticle;
  std::vector<platform::Ref<platform::Sprite>> spriteRenderers;
  platform::Color blinkColorRed{1, 0, 0, 1};
  platform::Color blinkColorGreen{0, 1, 0, 1};
  float blinkDuration = 0.1f;
  int numberOfBlinks = 5;
  int TotalHealth = 0;
  platform::Ref<platform::UiSlider> healthbar;  // value = current health, max = TotalHealth
  float targetHealth = 0;
  float reduceDuration = 0.5f;
  platform::Ref<platform::ParticleEffect> ExplosionFloor;
  platform::Ref<platform::SoundSource> audioSource;
  std::string PreFire;   // clip name (widgets::registerClip)
  std::string Fireclip;  // clip name
  platform::Ref<platform::Sprite> objm1;  // each may be absent
  platform::Ref<platform::Sprite> objm2;
  platform::Ref<platform::Sprite> objm3;
  std::string DefaultMaterial;  // sprite material of the normal look
  std::string SeleFloor;        // sprite material of the turn highlight
  FloorDetails floordetails;
  int FloorLevel = 0;

  // --- virtual operations ---
  // Tags a projectile with this box's side before it flies.
  virtual void Fire(platform::Node& fire);
  // Fires the box (card of this box number). The base only gives the firing vibration.
  virtual void FireMethod();

  // --- operations ---
  void ApplyDamage(int damage);
  void ChangeHealth(int amount);
  void IncreaseHealth(int amount);
  void ApplyStayDamage(float damage);
  void StartBlinking(bool Isdamage);
  void SelectedTower();
  void reselectTowermaterial();
  void PreFireAudio();
  void FireAudio();
  // A random pair of neighbouring floors of `objects`; empty (and an error line) when the
  // list is empty, the single floor twice when it has one.
  std::vector<platform::NodeRef> SelectRandomObjects(const std::vector<platform::Ref<CommonDetailsBox>>& objects);
  float SelectRandomObjectsYCenter(const std::vector<platform::Ref<CommonDetailsBox>>& objects);

  // The floor's health as the slider shows it (0 without a slider).
  [[nodiscard]] float currentHealth() const;

  // --- engine steps; box types that override onStart should call StartUp() ---
  void onStart() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onTriggerStay(platform::Collider& other) override;
  void onDestroy() override;

 protected:
  // The start-up that the six box types share: card level from the store, slider at full.
  void StartUp();

  // The turn a fired box owes: an attack opens with oweHandOver() and ends with
  // handOverOwedTurn(), which passes the turn. A box destroyed in play in the middle of its
  // attack (hit by shots still flying from the other side) never reaches its hand-over and
  // the match would wait for ever, so its destruction step pays the turn still owed.
  void oweHandOver() { ++owedHandOvers_; }
  void handOverOwedTurn();

 private:
  platform::Routine BlinkSprites(bool Isdamage);
  platform::Routine SmoothHealthBarChange();
  void DestroyFloor();
  // Every change of the health slider after the start-up goes through here.
  void setHealth(float value);
  bool hurtsMe(const platform::Node& other) const;
  void setSpriteColors(platform::Color c);
  // Nothing is paid when the box goes with its scene: it is still in its tower's list then.
  void settleOwedHandOver();

  // Each sprite's own colour, taken before its first blink: a blink ends on it (our
  // sprites carry their side's colour as a tint, so plain white would wash it out).
  std::vector<platform::Color> restColors_;
  platform::RoutineHandle blinkRoutine_{};
  bool blinkRunning_ = false;
  platform::RoutineHandle healthRoutine_{};
  bool healthRunning_ = false;
  bool destroyed_ = false;
  int owedHandOvers_ = 0;  // attacks under way whose hand-over is still to come
};

}  // namespace game
