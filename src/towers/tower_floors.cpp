/*
 * Works on a tower as a list of floors ordered from the bottom up, and keeps no state of its own
 * between calls. A digit character becomes a template index, a template becomes a tagged floor,
 * and the remaining helpers find, remove, shift, hit or locate floors in the list the caller
 * passes in. List entries are weak references, so helpers that use a floor look it up first and
 * skip it or return an empty result when it has gone. Removing a floor and dropping the others
 * into their slots are separate steps, and the second relies on the list already being closed up.
 */
#include "towers/tower_floors.h"

#include "feedback/camera_shake.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "towers/common_details_box.h"
#include "towers/widgets.h"
#include "towers/floor_motion.h"
#include "towers/tower_links.h"

#include <fmt/format.h>

namespace game::tower_floors {

using platform::Node;
using platform::NodeRef;
using platform::Vec3;

TemplateIndex templateIndex(char c, int templateCount) {
  TemplateIndex k;
  k.digit = c >= '0' && c <= '9';
  if (!k.digit) return k;
  // Digits count from 1: with 3 templates '3' gives index 2 and is valid, '4' gives 3 and '0'
  // gives -1, both digits but not valid.
  k.index = (c - '0') - 1;
  k.valid = k.index >= 0 && k.index < templateCount;
  return k;
}

void logInvalidDigit(platform::Log& log, char c, int index) {
  // A character that is no digit has no index at all; say which character it was.
  if (c >= '0' && c <= '9')
    log.error(fmt::format("Invalid floor index in FloorNumber: {}", index));
  else
    log.error(fmt::format("Invalid floor character in FloorNumber: '{}'", c));
}

bool hasTemplateFor(int boxNumber, int templateCount) { return boxNumber >= 1 && boxNumber <= templateCount; }

CommonDetailsBox* createFloor(platform::World& world, const platform::Template& tmpl, Vec3 position, Vec3 euler,
                              const std::string& tag, bool isEnemy, platform::Log& log) {
  if (tmpl.empty()) {
    log.error("Floor template is empty");
    return nullptr;
  }
  NodeRef made = world.instantiate(tmpl, position, euler);
  Node* floor = made.get();
  if (!floor) return nullptr;
  auto* box = floor->get<CommonDetailsBox>();
  if (!box) {
    log.error(fmt::format("Floor template '{}' has no box", tmpl.name));
    // The node is already in the world here, so it is destroyed rather than left standing without
    // a box.
    world.destroy(*floor);
    return nullptr;
  }
  floor->setTag(tag);
  // Only ever switched on: with isEnemy false the box keeps the value its template set.
  if (isEnemy) box->IsEnemy = true;
  return box;
}

platform::Ref<TowerHero> spawnHero(platform::World& world, const platform::Template& tmpl, const NodeRef& place, Vec3 euler,
                             float scale, bool isEnemy) {
  if (tmpl.empty()) return {};
  const Node* at = place.get();
  if (!at) return {};
  Node* hero = world.instantiate(tmpl, at->position(), euler).get();
  if (!hero) return {};
  floor_motion::scaleTo(*hero, scale, 0.5f);
  auto found = hero->getRef<TowerHero>();
  if (isEnemy)
    if (auto* h = found.get()) h->standOnEnemyTower();
  return found;
}

// A null box gives -1 and never matches an empty entry.
int indexOf(const FloorList& floors, const CommonDetailsBox* box) {
  for (size_t i = 0; i < floors.size(); ++i)
    if (box && floors[i].raw() == box) return static_cast<int>(i);
  return -1;
}

// Erases the same index from both lists so that they stay aligned; targets may be null or shorter.
// The index must lie within floors, so rule out the -1 of indexOf first.
void removeAt(FloorList& floors, TargetList* targets, int i) {
  floors.erase(floors.begin() + i);
  if (targets && i < static_cast<int>(targets->size())) targets->erase(targets->begin() + i);
}

void shiftIntoSlots(const FloorList& floors, const std::vector<Vec3>& slots, platform::Log& log,
                    const std::function<void()>& heroFollow) {
  for (size_t k = 0; k < floors.size(); ++k) {
    CommonDetailsBox* box = floors[k].get();
    if (!box) continue;
    // Slots go by list index, and a gone floor still uses up its own. With 4 slots a fifth floor
    // (k = 4) is logged and stays where it is.
    if (k >= slots.size()) {
      log.error(fmt::format("No floor slot for index {}", k));
      continue;
    }
    // The callback runs half a second later, so it holds copies: a weak reference to the floor and
    // its own heroFollow, which runs once for each floor that lands.
    platform::Ref<CommonDetailsBox> landed = floors[k];
    floor_motion::moveLocalTo(box->node(), slots[k], 0.5f, [landed, heroFollow] {
      if (heroFollow) heroFollow();
      if (auto* b = landed.get()) widgets::play(b->DropBoxAfterParticle);
    });
  }
}

// Looks at the last entry only: if that floor has gone the result is empty, not the next floor
// down.
NodeRef topNode(const FloorList& floors) {
  if (floors.empty()) return {};
  auto* box = floors.back().get();
  return box ? box->node().ref() : NodeRef();
}

void placeWaveAtBottom(const platform::Ref<platform::ParticleEffect>& wave, const FloorList& floors) {
  Node* n = widgets::nodeOf(wave);
  if (!n || floors.empty()) return;  // an emptied tower keeps the wave where it was
  if (auto* bottom = floors.front().get()) n->setPosition(bottom->node().position());
}

void shakeAndPlayWave(const platform::Ref<platform::ParticleEffect>& wave) {
  if (auto* shake = CameraShake::instance.get()) {
    shake->shakeTimeRemaining = 0.3f;
    shake->shakeDuration = 0.3f;
    shake->shakeMagnitude = 0.1f;
  }
  widgets::play(wave);
}

void shockFloor(const platform::Ref<CommonDetailsBox>& floor, int damage) {
  auto* box = floor.get();
  if (!box) return;
  // Played before the damage, which may take the last health and bring the floor down.
  widgets::play(box->ElectroFloorParticle);
  box->ApplyDamage(damage);
}

std::optional<std::pair<Vec3, Vec3>> firstAndLast(const FloorList& floors) {
  if (floors.empty()) return std::nullopt;
  auto* first = floors.front().get();
  auto* last = floors.back().get();
  if (!first || !last) return std::nullopt;
  return std::make_pair(first->node().position(), last->node().position());
}

std::optional<Vec3> randomPosition(const FloorList& floors, platform::Random& random) {
  if (floors.empty()) return std::nullopt;
  // Both bounds can be drawn, hence size - 1; a gone floor is not drawn again but gives no
  // position.
  const int i = random.range(0, static_cast<int>(floors.size()) - 1);
  auto* box = floors[static_cast<size_t>(i)].get();
  if (!box) return std::nullopt;
  return box->node().position();
}

NodeRef minHealth(const FloorList& floors) {
  CommonDetailsBox* best = nullptr;
  float bestValue = 0;
  for (const auto& f : floors) {
    auto* box = f.get();
    // A box without a slider reads as health 0 and would win over every damaged floor, so it is
    // left out.
    if (!box || !box->healthbar.get()) continue;
    const float v = box->currentHealth();
    // Strictly lower only: on equal health the lower floor wins.
    if (!best || v < bestValue) {
      best = box;
      bestValue = v;
    }
  }
  return best ? best->node().ref() : NodeRef();
}

}  // namespace game::tower_floors
