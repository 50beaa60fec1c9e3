/*
 * Sets up a match once, from onStart: it clears the last result, reports and labels the level,
 * then has LoadGameData turn the level table into towers and cards. An unreadable table or one
 * with no playable entry sets tableFailed_ and returns before a tower or card is touched. A
 * missing generator is only logged, and the others are still filled.
 */
#include "match/game_level.h"

#include "match/card_generator.h"
#include "match/game_management.h"
#include "match/match_result.h"
#include "match/ui_manager.h"
#include "platform/core/log_text.h"
#include "platform/engine/engine.h"
#include "platform/ui/ui_text.h"
#include "match/match_tower.h"

#include <fmt/format.h>

namespace game {

void GameLevel::onStart() {
  instance = ref<GameLevel>();
  MatchResults::Last.reset();
  SetLevel = GameManagement::GetCurrentLevel();
  // Level 10 is reported as 10, while level 11 is reported as a random draw from range(1, 8); the
  // label shows the real number either way.
  const int reported = SetLevel <= 10 ? SetLevel : engine().random().range(1, 8);
  if (auto* a = engine().services().levelAnalytics.get()) a->levelStarted(reported);
  if (auto* ui = UIManager::Instance.get())
    if (auto* label = ui->LevelSet.get()) label->setText("Level : " + std::to_string(SetLevel));
  LoadGameData();
}

void GameLevel::LoadGameData() {
  auto& log = engine().log();
  const int n = GameManagement::GetCurrentLevel();
  const auto text = engine().services().resources->load("levels");
  if (!text) {
    log.error("JSON file not found in Resources.");
    tableFailed_ = true;
    return;
  }
  auto table = parseLevelTable(*text);
  // Problems are logged even when the table is usable, since a faulty entry does not stop the
  // load.
  for (const auto& problem : table.problems) log.error(problem);
  if (!table.data) {
    tableFailed_ = true;
    return;
  }
  levelData = std::move(*table.data);

  // The strings come from a file: shown whole up to a readable length.
  for (const Level& level : levelData.levels) {
    log.info("Player Tower Floor: " + platform::shortenForLog(level.PlayerTowerFloor));
    log.info("Enemy Tower Floor: " + platform::shortenForLog(level.EnemyTowerFloor));
    log.info("Card Number 1: " + platform::shortenForLog(level.CardNumber1));
    log.info("Card Number 2: " + platform::shortenForLog(level.CardNumber2));
    log.info("Card Number 3: " + platform::shortenForLog(level.CardNumber3));
    log.info("Card Number 4: " + platform::shortenForLog(level.CardNumber4));
    log.info("Card Number 5: " + platform::shortenForLog(level.CardNumber5));
  }

  const auto index =
      tableIndexForLevel(n, static_cast<int>(levelData.levels.size()), loopFromLevel);
  if (!index) {
    log.error("Level table: the table has no playable level; no match is built.");
    tableFailed_ = true;
    return;
  }
  // A level within the table is its own index, so level 3 plays levels[3]; a different index means
  // the level was mapped back into the table.
  if (*index != n) log.info(fmt::format("Level {} is beyond the level table; it plays the table's level {}.", n, *index));
  playedIndex_ = *index;
  // An override replaces the entry's content only: the table must still load and yield an index,
  // and playedIndex_ keeps that index. The entry is copied, so playedEntry() does not depend on
  // levelData afterwards.
  playedEntry_ = EntryOverride ? *EntryOverride : levelData.levels[*index];
  const Level& level = playedEntry_;

  auto* player = towerGenerator.get();
  auto* enemy = enemyTowerGenerator.get();
  auto* board = cardGenerator.get();
  if (!player) log.error("GameLevel: the player's tower generator is missing.");
  if (!enemy) log.error("GameLevel: the enemy's tower generator is missing.");
  if (!board) log.error("GameLevel: the card board is missing.");

  // The card strings go in first, so that they are in place when NextCardSet asks for the opening
  // set below.
  if (board) {
    board->CardNumber1 = cleanCardString(level.CardNumber1);
    board->CardNumber2 = cleanCardString(level.CardNumber2);
    board->CardNumber3 = cleanCardString(level.CardNumber3);
    board->CardNumber4 = cleanCardString(level.CardNumber4);
    board->CardNumber5 = cleanCardString(level.CardNumber5);
  }
  if (player) player->buildFrom(cleanFloorString(level.PlayerTowerFloor));
  if (enemy) enemy->buildFrom(cleanFloorString(level.EnemyTowerFloor));
  if (board) board->NextCardSet(false);
  if (auto* b = CardGenerator::Instance.get()) b->settotalCard();
}

}  // namespace game
