#include "match/game_management.h"

#include "home/home_ui.h"
#include "platform/engine/engine.h"

#include <string>

namespace game {

namespace {
// A static helper has no component to ask for the engine; outside a running engine (a
// unit test of pure logic) the store reads as empty and writes go nowhere.
platform::KeyValueStore* store() {
  auto* engine = platform::Engine::current();
  return engine ? engine->services().store.get() : nullptr;
}
}  // namespace

int GameManagement::GetCurrentLevel() {
  auto* s = store();
  return s ? s->getInt(CurrentLevelNumber, 1) : 1;
}

void GameManagement::SetCurrentLevel(int value) {
  if (auto* s = store()) {
    s->setInt(CurrentLevelNumber, value);
    s->save();
  }
}

int GameManagement::GetCurrentCoins() {
  auto* s = store();
  return s ? s->getInt(CurrentCoinsKey, 0) : 0;
}

void GameManagement::AddCoins(int value) {
  if (auto* s = store()) {
    s->setInt(CurrentCoinsKey, GetCurrentCoins() + value);
    s->save();
  }
}

bool GameManagement::MinusCoins(int value) {
  const int balance = GetCurrentCoins();
  if (balance < value) {
    if (auto* engine = platform::Engine::current()) engine->log().warning("Not enough coins to perform this operation.");
    return false;
  }
  if (auto* s = store()) {
    s->setInt(CurrentCoinsKey, balance - value);
    s->save();
  }
  HomeUI::ShowCoins(balance - value);
  return true;
}

}  // namespace game
