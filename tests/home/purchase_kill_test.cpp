// A purchase under sudden death: a game buying card levels in the upgrade menu is killed
// (SIGKILL) again and again, at the end of each save a purchase makes and at random moments
// inside one. After every kill the store on disk must hold whole purchases only: each level
// bought paid for, no coin spent on a level that is not there.
#include "game_fixture.h"
#include "home/card_up_grade_script.h"
#include "home/upgration_script.h"
#include "platform/core/log.h"
#include "platform/services/file_key_value_store.h"
#include "platform/services/temp_dir.h"
#include "platform/ui/ui_button.h"
#include "sudden_kill.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace game::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kCards = 13;
constexpr int kStartingCoins = 100000;  // enough for every level of every card
constexpr std::array<int, 4> kPrices{400, 600, 800, 1000};  // level 1 -> 2, ..., 4 -> 5

// The game's own store with a trip wire: while a purchase is armed, the process dies right
// after the chosen save of it returns, exactly between two saves when a purchase makes more
// than one.
class TrippedStore final : public platform::KeyValueStore {
 public:
  explicit TrippedStore(std::unique_ptr<platform::KeyValueStore> inner) : inner_(std::move(inner)) {}

  [[nodiscard]] int getInt(const std::string& key, int defaultValue) const override {
    return inner_->getInt(key, defaultValue);
  }
  void setInt(const std::string& key, int value) override { inner_->setInt(key, value); }
  [[nodiscard]] bool hasKey(const std::string& key) const override { return inner_->hasKey(key); }
  void deleteKey(const std::string& key) override { inner_->deleteKey(key); }
  void deleteAll() override { inner_->deleteAll(); }
  bool save() override {
    const bool saved = inner_->save();
    if (armed && ++savesArmed == dieAfterSave) ::raise(SIGKILL);
    return saved;
  }

  bool armed = false;
  int savesArmed = 0;
  int dieAfterSave = 0;  // 0: never

 private:
  std::unique_ptr<platform::KeyValueStore> inner_;
};

struct Cut {
  int purchase = 0;      // the purchase the kill aims at, counted from 1
  int afterSave = 0;     // die after this save of it returns; 0: killed by the parent instead
  int delayUs = 0;       // the parent's kill, this long after the purchase began
};

// The buying game: opens the upgrade menu on `file` and buys every level of every card in
// turn, reporting "B n" before purchase n and "P n" once it has returned.
void buyLevels(const fs::path& file, const Cut& cut, int out) {
  platform::EngineConfig config = headlessConfig(1);
  config.services.storePath = file;
  platform::Engine engine(std::move(config));
  auto tripped = std::make_unique<TrippedStore>(std::move(engine.services().store));
  TrippedStore& store = *tripped;
  engine.services().store = std::move(tripped);
  scenes::registerGameScenes(engine);
  engine.loadSceneNow(scenes::kHomeScene);
  engine.runFor(0.05);
  if (!HomeUI::instance || !HomeUI::instance->CardUpgrade->press()) ::_exit(5);
  engine.runFor(0.5);
  auto* list = UpgrationScript::Instance.get();
  if (!list || list->entries().size() != kCards) ::_exit(6);
  int purchase = 0;
  for (const auto& ref : list->entries()) {
    CardUpGradeScript* entry = ref.get();
    if (!entry || !entry->node().get<platform::UiButton>()->press()) ::_exit(7);
    for (size_t level = 0; level < kPrices.size(); ++level) {
      ++purchase;
      store.armed = purchase == cut.purchase;
      store.dieAfterSave = cut.afterSave;
      sudden_kill::report(out, 'B', purchase);
      if (!list->UpgradeCardBtn->press()) ::_exit(8);
      sudden_kill::report(out, 'P', purchase);
      if (store.armed && cut.afterSave > 0) ::raise(SIGKILL);  // it made fewer saves than aimed at
      engine.frame(1.0 / 60.0);
    }
  }
}

int spentOn(int level) {
  int coins = 0;
  for (int l = 1; l < level && l <= static_cast<int>(kPrices.size()); ++l) coins += kPrices[l - 1];
  return coins;
}

TEST(PurchaseKillTest, EveryPurchaseLandsWholeOrNotAtAll) {
  const platform::testing::TempDir dir;
  const fs::path file = dir / "store.json";
  std::mt19937 random(20260611);
  constexpr int kKills = 60;
  int halfPurchases = 0;
  int levelsBought = 0;
  std::string firstHalf;
  for (int i = 0; i < kKills; ++i) {
    // Each round starts from the same saved progress: a returning player with money to spend.
    std::ofstream(file) << "{\"FirstTimePlaying\": 1, \"CurrentLevel\": 1, \"Coins\": " << kStartingCoins << "}\n";
    Cut cut;
    cut.purchase = std::uniform_int_distribution(1, 6)(random);
    // Half the kills come right after a save of the purchase (the first or the second it
    // makes), half at a random moment after it began.
    if (i % 2 == 0) {
      cut.afterSave = 1 + (i / 2) % 2;
    } else {
      cut.delayUs = std::uniform_int_distribution(0, 3000)(random);
    }
    const auto reports = sudden_kill::runUntilKilled(
        [&](int out) { buyLevels(file, cut, out); },
        [&cut](const sudden_kill::Report& r) {
          return cut.afterSave == 0 && r.kind == 'B' && r.number == cut.purchase;
        },
        cut.delayUs);
    int completed = 0;
    for (const auto& r : reports)
      if (r.kind == 'P') completed = r.number;

    // The next start: the store parses and every level on it was paid for, exactly.
    platform::Log log;
    platform::FileKeyValueStore store(file, log);
    for (const auto& line : log.captured()) ASSERT_NE(line.level, platform::LogLevel::Error) << line.text;
    int bought = 0;
    int spent = 0;
    std::string levels;
    for (int id = 1; id <= kCards; ++id) {
      const int level = store.getInt(cardLevelKey(id), 1);
      bought += level - 1;
      spent += spentOn(level);
      levels += " " + std::to_string(level);
    }
    const int coins = store.getInt("Coins", -1);
    if (coins != kStartingCoins - spent) {
      ++halfPurchases;
      if (firstHalf.empty())
        firstHalf = "kill " + std::to_string(i) + " (purchase " + std::to_string(cut.purchase) + ", after save " +
                    std::to_string(cut.afterSave) + ", delay " + std::to_string(cut.delayUs) + " us): card levels" +
                    levels + " but " + std::to_string(coins) + " coins";
    }
    EXPECT_GE(bought, completed) << "a purchase that had returned was lost at kill " << i;
    EXPECT_LE(bought, completed + 1) << "kill " << i;
    levelsBought += bought;
  }
  std::printf("kills: %d, levels bought: %d, half-saved purchases: %d\n", kKills, levelsBought, halfPurchases);
  EXPECT_EQ(halfPurchases, 0) << "a kill left a purchase half saved, first at " << firstHalf;
}

}  // namespace
}  // namespace game::testing
