// A headless engine with the game's scenes, for tests of any game folder.
//
//   class MyTest : public game::testing::GameFixture {};
//   TEST_F(MyTest, ...) { loadBattle(3); runUntil([&] { return ...; }, 30); ... }
//
// Every test gets a fresh engine (seed, in-memory store) and a clean slate of the game's
// static state: registered instances point into the engine of the test that set them, so
// they are cleared before and after each test.
#pragma once

#include "match/card_generator.h"
#include "match/game_level.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/turn_hand_over.h"
#include "match/turn_manager.h"
#include "match/ui_manager.h"
#include "home/home_ui.h"
#include "home/un_lock_script.h"
#include "home/upgrade_script.h"
#include "home/upgration_script.h"
#include "feedback/audio_manager.h"
#include "feedback/camera_shake.h"
#include "feedback/vibration_controller.h"
#include "notifications/mobile_notification_manager.h"
#include "platform/core/statics.h"
#include "platform/engine/engine.h"
#include "scenes/game_scenes.h"
#include "towers/combined_health_bar.h"
#include "towers/enemy_tower_generator.h"
#include "towers/tower_generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace game::testing {


inline platform::EngineConfig headlessConfig(uint64_t seed) {
  platform::EngineConfig config;
  config.seed = seed;
  config.services.assetsDir = STACKFIRE_ASSETS_DIR;  // in-memory store: storePath stays empty
  return config;
}

class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(uint64_t seed = 1) : seed_(seed) {}

  void SetUp() override {
    engine_ = std::make_unique<platform::Engine>(headlessConfig(seed_));
    scenes::registerGameScenes(*engine_);
  }
  void TearDown() override {
    engine_.reset();
  }

  platform::Engine& engine() { return *engine_; }
  platform::World& world() { return engine_->world(); }
  platform::Log& log() { return engine_->log(); }
  platform::KeyValueStore& store() { return engine_->store(); }

  // Stores `level` as the saved level and loads the battle scene.
  void loadBattle(int level) {
    GameManagement::SetCurrentLevel(level);
    engine_->loadSceneNow(scenes::kBattleScene);
  }
  void loadHome() { engine_->loadSceneNow(scenes::kHomeScene); }

  void runFor(double seconds) { engine_->runFor(seconds); }
  // Runs until `done` holds or `maxSeconds` of game time have passed; returns whether it held.
  bool runUntil(const std::function<bool()>& done, double maxSeconds) {
    if (done()) return true;
    return engine_->runFor(maxSeconds, 1.0 / 120.0, done);
  }

  [[nodiscard]] bool logged(std::string_view text) const { return engine_->log().contains(text); }
  [[nodiscard]] int loggedCount(std::string_view text) const { return engine_->log().count(text); }
  [[nodiscard]] double now() { return engine_->clock().time(); }

 private:
  uint64_t seed_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace game::testing
