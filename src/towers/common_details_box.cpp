/*
 * Runs one floor of a tower: its health, its reactions to hits and heals, its blinking and its
 * removal. The slider itself stores the current health. One-off hits and heals set targetHealth
 * and let a routine glide the slider there, while continuous damage moves slider and target
 * together at once. Either kind of damage removes the floor when less than 1 health is left. A
 * turn the floor still owes can be passed on from its destruction, so that the match goes on.
 */
#include "towers/common_details_box.h"

#include "feedback/audio_manager.h"
#include "feedback/damage_popup.h"
#include "feedback/vibration_controller.h"
#include "match/card_generator.h"
#include "match/match_stats.h"
#include "match/turn_hand_over.h"
#include "platform/core/countdown.h"
#include "platform/engine/engine.h"
#include "towers/widgets.h"
#include "towers/damage_common_script.h"
#include "towers/tower_side.h"

#include <algorithm>

namespace game {

using platform::Node;
using platform::NodeRef;
using platform::Vec3;

float CommonDetailsBox::currentHealth() const {
  return widgets::sliderValue(healthbar);
}

void CommonDetailsBox::onStart() { targetHealth = widgets::sliderValue(healthbar); }

void CommonDetailsBox::StartUp() {
  FloorLevel = engine().store().getInt("Card" + std::to_string(BoxNumber) + "_Level", 0);
  // The range comes before the value because the slider keeps to its range: a full value set first
  // could be cut to the old maximum.
  widgets::setSliderRange(healthbar, static_cast<float>(TotalHealth));
  widgets::setSliderValue(healthbar, static_cast<float>(TotalHealth));
  targetHealth = static_cast<float>(TotalHealth);
}

bool CommonDetailsBox::hurtsMe(const Node& other) const {
  const Node& me = node();
  return (me.compareTag("Enemy") && other.compareTag("PlayerBall")) ||
         (me.compareTag("Player") && other.compareTag("EnemyBall"));
}

void CommonDetailsBox::onTriggerEnter(platform::Collider& other) {
  Node& o = widgets::colliderNode(other);
  if (!hurtsMe(o)) return;
  auto* script = o.get<DamageCommonScript>();
  if (!script || script->IsContinueDamage) return;
  // Read before DamageMethod, whose override may act on the projectile that holds it.
  const float damage = script->Damage;
  script->DamageMethod();
  // A one-off hit counts whole points only: 12.9 takes 12.
  ApplyDamage(static_cast<int>(damage));
}

void CommonDetailsBox::onTriggerStay(platform::Collider& other) {
  Node& o = widgets::colliderNode(other);
  if (!hurtsMe(o)) return;
  auto* script = o.get<DamageCommonScript>();
  if (!script || !script->IsContinueDamage) return;
  ApplyStayDamage(script->Damage);
}

void CommonDetailsBox::ApplyStayDamage(float damage) {
  StartBlinking(true);
  const float v = widgets::sliderValue(healthbar);
  // Moving the target as well keeps a glide that is still running from ending at the health it
  // aimed for before this damage.
  targetHealth = v - damage;
  setHealth(v - damage);
  if (widgets::sliderValue(healthbar) < 1) DestroyFloor();
}

void CommonDetailsBox::ApplyDamage(int damage) {
  StartBlinking(true);
  if (!DamegText.empty()) {
    const Vec3 p = node().position() + Vec3(IsEnemy ? 1.0f : -1.0f, 0, 0);
    NodeRef popup = world().instantiate(DamegText, p, Vec3(0, 0, 0));
    if (Node* n = popup.get()) {
      if (Node* parent = DamageTextParetn.get()) n->setParent(parent, true);
      n->setLocalScale(Vec3(1.5f));
      if (auto* dp = n->get<DamagePopup>()) dp->Setup(damage);
    }
  }
  ChangeHealth(-damage);
}

void CommonDetailsBox::ChangeHealth(int amount) {
  const float v = widgets::sliderValue(healthbar);
  // With 90 of 100 health a heal of 30 aims at 100, not 120. The inner max keeps the upper bound
  // from falling below 0, which std::clamp does not allow.
  targetHealth = std::clamp(v + static_cast<float>(amount), 0.0f, static_cast<float>(std::max(TotalHealth, 0)));
  // The new change counts from what the slider shows now; the unshown rest of an earlier
  // change is dropped on purpose.
  if (healthRunning_) stopRoutine(healthRoutine_);
  healthRunning_ = true;
  healthRoutine_ = startRoutine(SmoothHealthBarChange());
}

void CommonDetailsBox::IncreaseHealth(int amount) { ChangeHealth(amount); }

void CommonDetailsBox::setHealth(float value) {
  const float before = widgets::sliderValue(healthbar);
  widgets::setSliderValue(healthbar, value);
  // What the slider took (it keeps to its range) is what the match statistics count.
  MatchStatsRecorder::floorHealthChanged(IsEnemy, before, widgets::sliderValue(healthbar));
}

// Glides linearly from the health shown at the start: from 80 to a target of 50, half the progress
// shows 65. Each step goes through setHealth, so the match statistics receive the change in small
// parts.
platform::Routine CommonDetailsBox::SmoothHealthBarChange() {
  const float start = widgets::sliderValue(healthbar);
  const platform::Clock& clock = engine().clock();
  const auto smoothing = platform::Countdown::withThisFrame(clock, reduceDuration);
  while (!smoothing.done(clock)) {
    // targetHealth is read every step: continuous damage may move the end point.
    setHealth(start + smoothing.progress(clock) * (targetHealth - start));
    co_await platform::WaitFrame{};
  }
  setHealth(targetHealth);
  healthRunning_ = false;
  // Health below 1 counts as none: 12.5 less a hit of 12 leaves 0.5 and the floor goes. The second
  // condition spares a floor whose health was rising.
  if (widgets::sliderValue(healthbar) < 1 && targetHealth <= start) DestroyFloor();
}

void CommonDetailsBox::DestroyFloor() {
  // The node stays 0.25 s after its removal and may be hit again meanwhile (a beam hits it
  // on every physics step); it explodes, shakes the camera and leaves its tower once.
  if (destroyed_) return;
  // Set before the tower is told, so a further hit during or after the removal finds it already
  // done.
  destroyed_ = true;
  widgets::activate(ExplosionFloor);
  // Any tag other than Player counts as the enemy's here, whereas hurtsMe and Fire ask for the
  // Enemy tag itself.
  const bool enemy = !node().compareTag("Player");
  if (auto* g = TowerSide::of(enemy))
    g->DestroyAndShiftSpecificFloor(this);
  else
    engine().log().warning(enemy ? "EnemyTowerGenerator.Instance is missing" : "TowerGenerator.Instance is missing");
  widgets::lowShake();
}

void CommonDetailsBox::setSpriteColors(platform::Color c) {
  for (const auto& s : spriteRenderers) widgets::setColor(s, c);
}

void CommonDetailsBox::StartBlinking(bool Isdamage) {
  // The rest colours are taken again only when the number of sprites changes. Taking them at each
  // call would store red or green as the rest colour when a blink is restarted halfway.
  if (restColors_.size() != spriteRenderers.size()) {
    restColors_.clear();
    for (const auto& s : spriteRenderers) restColors_.push_back(widgets::colorOf(s));
  }
  if (blinkRunning_) stopRoutine(blinkRoutine_);
  blinkRunning_ = true;
  blinkRoutine_ = startRoutine(BlinkSprites(Isdamage));
}

// Each blink lasts two blinkDuration waits, one coloured and one at rest: 3 blinks of 0.1 s take
// 0.6 s.
platform::Routine CommonDetailsBox::BlinkSprites(bool Isdamage) {
  for (int blink = 0; blink < numberOfBlinks; ++blink) {
    setSpriteColors(Isdamage ? blinkColorRed : blinkColorGreen);
    co_await platform::WaitSeconds{blinkDuration};
    for (size_t s = 0; s < spriteRenderers.size() && s < restColors_.size(); ++s)
      widgets::setColor(spriteRenderers[s], restColors_[s]);
    co_await platform::WaitSeconds{blinkDuration};
  }
  blinkRunning_ = false;
}

void CommonDetailsBox::SelectedTower() {
  for (const auto* s : {&objm1, &objm2, &objm3}) widgets::setMaterial(*s, SeleFloor);
}

void CommonDetailsBox::reselectTowermaterial() {
  for (const auto* s : {&objm1, &objm2, &objm3}) widgets::setMaterial(*s, DefaultMaterial);
}

// The tag set here is what the opposing floors test in hurtsMe; a shot from a floor with neither
// tag keeps its own.
void CommonDetailsBox::Fire(Node& fire) {
  if (node().compareTag("Player"))
    fire.setTag("PlayerBall");
  else if (node().compareTag("Enemy"))
    fire.setTag("EnemyBall");
}

void CommonDetailsBox::FireMethod() { VibrationController::TriggerMediumImpact(); }

void CommonDetailsBox::PreFireAudio() {
  if (AudioManager::GetAudioValue() == 1) widgets::playClip(audioSource, PreFire);
}

void CommonDetailsBox::FireAudio() {
  if (AudioManager::GetAudioValue() == 1) widgets::playClip(audioSource, Fireclip);
}

void CommonDetailsBox::onDestroy() {
  settleOwedHandOver();
  VibrationController::TriggerHeavyImpact();
}

void CommonDetailsBox::handOverOwedTurn() {
  // The count stops at zero, but the turn passes on every call.
  if (owedHandOvers_ > 0) --owedHandOvers_;
  TurnHandOver::passTurn(IsEnemy, HandOverKind::Box);
}

void CommonDetailsBox::settleOwedHandOver() {
  if (owedHandOvers_ <= 0) return;
  // However many hand-overs are owed, at most one turn passes here. Clearing the count first keeps
  // a repeated call from passing another.
  owedHandOvers_ = 0;
  const TowerSide* tower = TowerSide::of(IsEnemy);
  // A tower that is gone or going means the whole side is being torn down, not a floor lost in
  // play, so no turn passes.
  if (!tower || tower->node().destroying()) return;
  const auto& floors = tower->floors();
  // Leaving the floor list is the mark of a removal in play. The raw pointer serves only for
  // identity, as this box is itself being destroyed.
  const bool removedInPlay = std::none_of(floors.begin(), floors.end(), [this](const auto& f) { return f.raw() == this; });
  auto* board = CardGenerator::Instance.get();
  // A missing board does not hold the turn back; only one that is being destroyed does.
  if (removedInPlay && (!board || !board->node().destroying())) TurnHandOver::passTurn(IsEnemy, HandOverKind::Box);
}

namespace {
// r and its neighbour: the one above, or the one below for the top floor.
std::pair<int, int> pickPair(platform::Random& random, int n) {
  const int r = random.range(0, n - 1);
  // With n = 4, floor 0 pairs with 1, 1 with 2, 2 with 3 and 3 with 2. It needs n of at least 2,
  // since n = 1 would give partner 1, past the end; both callers handle a single floor first.
  const int partner = r == 0 ? 1 : (r == n - 1 ? n - 2 : r + 1);
  return {r, partner};
}
NodeRef nodeOf(const platform::Ref<CommonDetailsBox>& box) {
  auto* b = box.get();
  return b ? b->node().ref() : NodeRef();
}
}  // namespace

// Gives two nodes, or none for an empty list; a single floor is returned twice, so callers can
// still read a pair. A box that is gone yields an empty reference.
std::vector<NodeRef> CommonDetailsBox::SelectRandomObjects(const std::vector<platform::Ref<CommonDetailsBox>>& objects) {
  if (objects.empty()) {
    engine().log().error("No objects available in the list.");
    return {};
  }
  const int n = static_cast<int>(objects.size());
  if (n == 1) return {nodeOf(objects[0]), nodeOf(objects[0])};
  const auto [r, partner] = pickPair(engine().random(), n);
  return {nodeOf(objects[static_cast<size_t>(r)]), nodeOf(objects[static_cast<size_t>(partner)])};
}

// Draws a pair of its own, so the height need not belong to the floors SelectRandomObjects
// returned. Floors at y 2 and 4 give 3; a box that is gone counts as 0.
float CommonDetailsBox::SelectRandomObjectsYCenter(const std::vector<platform::Ref<CommonDetailsBox>>& objects) {
  if (objects.empty()) {
    engine().log().error("No objects available in the list.");
    return 0;
  }
  auto yOf = [](const platform::Ref<CommonDetailsBox>& b) {
    auto* box = b.get();
    return box ? box->node().position().y : 0.0f;
  };
  const int n = static_cast<int>(objects.size());
  if (n == 1) return yOf(objects[0]);
  const auto [r, partner] = pickPair(engine().random(), n);
  return (yOf(objects[static_cast<size_t>(r)]) + yOf(objects[static_cast<size_t>(partner)])) * 0.5f;
}

}  // namespace game
