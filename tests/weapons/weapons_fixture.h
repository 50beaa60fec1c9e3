// A bare battle for the weapon tests: both tower generators (registered at their start
// step), floors placed as the generators place them (x = -2 / +2, y = 1.1 + index, scale
// 0.065, the enemy's turned half about y and tagged "Enemy"), and a record of every turn
// hand-over a weapon makes, with its game time. No card board: a hand-over only reaches the
// record (and a warning line).
#pragma once

#include "game_fixture.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/ui_slider.h"
#include "feedback/damage_popup.h"
#include "platform/ui/ui_text.h"
#include "scenes/contact_layers.h"
#include "scenes/feedback_content.h"
#include "scenes/floor_templates.h"
#include "towers/common_details_box.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"
#include "towers/widgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace weapons_test {

using platform::Node;
using platform::NodeRef;
using platform::Vec3;

inline constexpr double kFrame = 1.0 / 120.0;
inline constexpr float kFloorScale = 0.065f;

// A floor that only takes hits: the floor box's own damage intake, a health slider of
// `health` and the trigger area of a real floor.
// With popups, every hit leaves a damage pop-up whose text tells the damage dealt.
inline platform::Template targetFloorTemplate(int health = 1000, bool popups = false) {
  return {"TargetFloor", [=](Node& root) {
            auto& box = root.add<game::CommonDetailsBox>();
            box.TotalHealth = health;
            box.BoxNumber = 9;
            Node& bar = root.world().createNode("Health", &root);
            auto& slider = bar.add<platform::UiSlider>();
            slider.setMaxValue(static_cast<float>(health));
            slider.setValue(static_cast<float>(health));
            box.healthbar = bar.getRef<platform::UiSlider>();
            root.add<platform::BoxCollider>(platform::Vec2{22, 14.5f}, true).setFilter(game::contact::kFloorFilter);
            if (popups) box.DamegText = scenes::damagePopupTemplate();
          }};
}

struct HandOver {
  double time;
  bool isUserTurn;
};

class WeaponsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<platform::Engine>(game::testing::headlessConfig(7));
    platform::World& w = engine->world();
    Node& playerTower = w.createNode("PlayerTower");
    player = &playerTower.add<game::TowerGenerator>();
    Node& enemyTower = w.createNode("EnemyTower");
    enemy = &enemyTower.add<game::EnemyTowerGenerator>();
    handovers.clear();
    handOvers_ = game::TurnHandOver::Passed.subscribe([this](bool isUserTurn, game::HandOverKind) {
      handovers.push_back({engine->clock().time() - t0, isUserTurn});
    });
    engine->runFor(kFrame, kFrame);  // start steps: the generators register
  }
  void TearDown() override {
    handOvers_.disconnect();
    engine.reset();
  }

  // Places a floor from `tmpl` on top of the side's tower (slot = current floor count).
  template <typename Box = game::CommonDetailsBox>
  Box* addFloor(bool enemySide, const platform::Template& tmpl) {
    const int index = static_cast<int>(enemySide ? enemy->EnemyFloor.size() : player->OwnFloor.size());
    return addFloorAt<Box>(enemySide, tmpl, 1.1f + static_cast<float>(index));
  }
  template <typename Box = game::CommonDetailsBox>
  Box* addFloorAt(bool enemySide, const platform::Template& tmpl, float y, float x = 2.0f) {
    platform::World& w = engine->world();
    const Vec3 at{enemySide ? x : -x, y, 0};
    NodeRef ref = w.instantiate(tmpl, at, enemySide ? Vec3{0, 180, 0} : Vec3{0, 0, 0});
    Node* n = ref.get();
    n->setTag(enemySide ? "Enemy" : "Player");
    n->setLocalScale(Vec3(kFloorScale));
    auto* box = n->get<game::CommonDetailsBox>();
    box->IsEnemy = enemySide;
    if (enemySide) {
      n->setParent(&enemy->node(), true);
      enemy->EnemyFloor.push_back(box->ref<game::CommonDetailsBox>());
      enemy->lastFloor = ref;
    } else {
      n->setParent(&player->node(), true);
      player->OwnFloor.push_back(box->ref<game::CommonDetailsBox>());
      player->lastFloor = ref;
    }
    return dynamic_cast<Box*>(box);
  }

  static float health(const game::CommonDetailsBox* box) { return box->currentHealth(); }

  // The damage shown by the pop-ups alive now, near world x `x` (a floor's pop-ups stand
  // 1 unit outward from it).
  std::vector<std::string> popupsNear(float x) const {
    std::vector<std::string> out;
    for (auto* p : engine->world().findComponents<game::DamagePopup>())
      if (std::abs(p->node().position().x - x) < 1.5f && p->damageText.get()) out.push_back(p->damageText->text());
    return out;
  }

  // Starts the clock of the hand-over record now.
  void markStart() { t0 = engine->clock().time(); }
  void run(double seconds) { engine->runFor(seconds, kFrame); }
  [[nodiscard]] double now() const { return engine->clock().time() - t0; }

  std::unique_ptr<platform::Engine> engine;
  game::TowerGenerator* player = nullptr;
  game::EnemyTowerGenerator* enemy = nullptr;
  std::vector<HandOver> handovers;
  platform::Connection handOvers_;
  double t0 = 0;
};

}  // namespace weapons_test
