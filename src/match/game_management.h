// The saved progress (level number, coin balance, first-run flag) and the shared turn flag.
// A static class: it reaches the store through the running engine.
#pragma once

#include "match/auto_player.h"
#include "platform/core/event.h"

#include "platform/core/statics.h"

#include <functional>
#include <string>

namespace game {

class GameManagement {
 public:
  GameManagement() = delete;

  // True while the player may play a card; the card board sets it when it starts and the
  // turn flow sets and clears it.
  static inline const platform::StaticValue<bool, platform::StaticLife::Scene> UserTurn{false};

  // Headless autoplay: the player's turns are played by the same automatic pick as the
  // enemy's, through the board's tap path. Off in the real game.
  static inline const platform::StaticValue<bool> AutoPlayPlayer{false};
  // How the automatic player of AutoPlayPlayer picks its cards.
  static inline const platform::StaticValue<AutoPlayerKind> AutoPlayStrength{AutoPlayerKind::Random};

  // A level played for this run only: while set, the current level is read from and
  // written to it, and the stored level is left as the player saved it. 0: none.
  static inline const platform::StaticValue<int> SessionLevel{0};

  static inline const std::string FirstTimeKey = "FirstTimePlaying";
  static inline const std::string CurrentLevelNumber = "CurrentLevel";
  static inline const std::string CurrentCoinsKey = "Coins";
  // What a new player's purse starts with.
  static constexpr int kStartingCoins = 1000;

  // The largest coin balance and level number the store can hold; adding past them stops
  // there with a warning instead of wrapping round to a negative number.
  static constexpr int kMaxCoins = 2147483647;
  static constexpr int kMaxLevel = 2147483647;

  // The new balance after a payment; the home screen shows it.
  static inline const platform::StaticEvent<int> CoinBalanceChanged;

  static int GetCurrentLevel();
  // The level after `level`, kMaxLevel at most.
  static int NextLevel(int level);
  static void SetCurrentLevel(int value);
  static int GetCurrentCoins();
  static void AddCoins(int value);
  // Pays `value` coins when the balance allows; returns whether it did. `bought`, when given,
  // first sets in the store what the coins buy (without saving): the purchase and the new
  // balance then go to disk in the payment's one save, so a game killed at any moment keeps
  // both or neither. Refused, it buys nothing.
  static bool MinusCoins(int value, const std::function<void()>& bought = {});
};

}  // namespace game
