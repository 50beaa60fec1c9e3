// Work that both tower generators do alike on their floor lists: parsing the floor
// string, creating floors and heroes, removing a floor from the floor list and the
// mirrored target list, dropping the rest into their slots, the shock wave's steps and
// the targeting queries. The generators keep the side-specific names, texts and values.
#pragma once

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Log;
class Node;
class ParticleEffect;
class World;
}  // namespace platform

namespace game {
class CommonDetailsBox;
class TowerHero;
}  // namespace game

namespace game::tower_floors {

using FloorList = std::vector<platform::Ref<CommonDetailsBox>>;
using TargetList = std::vector<platform::NodeRef>;

// World x of a built floor: the player's at -kBuiltFloorX, the enemy's at +kBuiltFloorX.
inline constexpr float kBuiltFloorX = 2.0f;

struct TemplateIndex {
  int index = -1;
  bool valid = false;
  bool digit = false;  // the character was a decimal digit
};
// Template index of one floor-string character: the digit minus one.
TemplateIndex templateIndex(char c, int templateCount);
void logInvalidDigit(platform::Log& log, char c, int index);
// Templates are build functions that cannot be asked for their box number before they
// are built, so the scene keeps the rule "template k has box number k + 1" and a box
// number has a template exactly when it is within 1..templateCount.
bool hasTemplateFor(int boxNumber, int templateCount);

// Creates a floor at a world position and rotation, tags it and, for the enemy, sets
// IsEnemy. A template without a box is destroyed again and logged; returns null then.
CommonDetailsBox* createFloor(platform::World& world, const platform::Template& tmpl, platform::Vec3 position,
                              platform::Vec3 euler, const std::string& tag, bool isEnemy, platform::Log& log);
// Creates a hero at the spawn place, grows it to `scale` in 0.5 s and, for the enemy,
// sets IsEnemy on its archer or wizard. Null without a template, spawn place or hero.
platform::Ref<TowerHero> spawnHero(platform::World& world, const platform::Template& tmpl, const platform::NodeRef& place,
                             platform::Vec3 euler, float scale, bool isEnemy);

// Index of `box` in the list, -1 when it is not there.
int indexOf(const FloorList& floors, const CommonDetailsBox* box);
// Removes index i from the floor list and, when present, from the target list.
void removeAt(FloorList& floors, TargetList* targets, int i);
// Every floor k moves to slot k in 0.5 s; at its arrival `heroFollow` runs and the floor
// plays its landing effect. A floor without a slot stays where it is (logged).
void shiftIntoSlots(const FloorList& floors, const std::vector<platform::Vec3>& slots, platform::Log& log,
                    const std::function<void()>& heroFollow);
platform::NodeRef topNode(const FloorList& floors);

// Shock wave steps.
void placeWaveAtBottom(const platform::Ref<platform::ParticleEffect>& wave, const FloorList& floors);
void shakeAndPlayWave(const platform::Ref<platform::ParticleEffect>& wave);
void shockFloor(const platform::Ref<CommonDetailsBox>& floor, int damage);

// Queries.
std::optional<std::pair<platform::Vec3, platform::Vec3>> firstAndLast(const FloorList& floors);
std::optional<platform::Vec3> randomPosition(const FloorList& floors, platform::Random& random);
platform::NodeRef minHealth(const FloorList& floors);

}  // namespace game::tower_floors
