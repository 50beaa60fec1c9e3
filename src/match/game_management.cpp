#include "match/game_management.h"

#include "platform/engine/engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>

namespace game {

namespace {
// A static helper has no component to ask for the engine; outside a running engine (a
// unit test of pure logic) the store reads as empty and writes go nowhere. Like every game
// file, it reaches the store only through Engine::store().
platform::KeyValueStore* store() {
  auto* engine = platform::Engine::current();
  return engine ? &engine->store() : nullptr;
}
}  // namespace

int GameManagement::GetCurrentLevel() {
  if (SessionLevel > 0) return SessionLevel;
  auto* s = store();
  return s ? s->getInt(CurrentLevelNumber, 1) : 1;
}

void GameManagement::SetCurrentLevel(int value) {
  if (SessionLevel > 0) {
    SessionLevel = std::max(value, 1);
    return;
  }
  if (auto* s = store()) {
    s->setInt(CurrentLevelNumber, value);
    s->save();
  }
}

int GameManagement::GetCurrentCoins() {
  auto* s = store();
  return s ? s->getInt(CurrentCoinsKey, 0) : 0;
}

int GameManagement::NextLevel(int level) {
  if (level < kMaxLevel) return level + 1;
  if (auto* engine = platform::Engine::current())
    engine->log().warning(fmt::format("Level {} is the last level number; the next match plays it again.", kMaxLevel));
  return kMaxLevel;
}

void GameManagement::AddCoins(int value) {
  if (auto* s = store()) {
    const long long sum = static_cast<long long>(GetCurrentCoins()) + value;
    int balance = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(), kMaxCoins));
    if (sum > kMaxCoins) {
      platform::Engine::current()->log().warning(
          fmt::format("The coin balance is at its maximum of {}; the {} coins beyond it are not added.", kMaxCoins,
                      sum - kMaxCoins));
    }
    s->setInt(CurrentCoinsKey, balance);
    s->save();
  }
}

bool GameManagement::MinusCoins(int value, const std::function<void()>& bought) {
  const int balance = GetCurrentCoins();
  if (balance < value) {
    if (auto* engine = platform::Engine::current()) engine->log().warning("Not enough coins to perform this operation.");
    return false;
  }
  if (bought) bought();
  if (auto* s = store()) {
    s->setInt(CurrentCoinsKey, balance - value);
    s->save();
  }
  CoinBalanceChanged.raise(balance - value);
  return true;
}

}  // namespace game
