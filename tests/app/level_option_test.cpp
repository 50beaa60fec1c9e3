// --level plays a level without touching the saved one; --save-level stores it.
#include "game_fixture.h"

#include "app/engine_setup.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_text.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

class LevelOptionTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    store().setInt("FirstTimePlaying", 1);
    store().setInt("CurrentLevel", 5);
  }
  static app::Options level(int n, bool save) {
    app::Options o;
    o.level = n;
    o.saveLevel = save;
    return o;
  }
};

TEST_F(LevelOptionTest, APlayedLevelAndWhatFollowsItStayOutOfTheStore) {
  app::applyLevelOption(level(9, false));
  EXPECT_EQ(GameManagement::GetCurrentLevel(), 9);
  GameManagement::SetCurrentLevel(GameManagement::NextLevel(9));  // the win screen's NEXT
  EXPECT_EQ(GameManagement::GetCurrentLevel(), 10);
  EXPECT_EQ(store().getInt("CurrentLevel", 0), 5);
}

TEST_F(LevelOptionTest, SaveLevelStoresItAndProgressFromThere) {
  app::applyLevelOption(level(9, true));
  EXPECT_EQ(store().getInt("CurrentLevel", 0), 9);
  GameManagement::SetCurrentLevel(10);
  EXPECT_EQ(store().getInt("CurrentLevel", 0), 10);
}

TEST_F(LevelOptionTest, NoLevelLeavesTheSavedOne) {
  app::applyLevelOption(app::Options{});
  EXPECT_EQ(GameManagement::GetCurrentLevel(), 5);
}

// The home screen shows the played level, on a first run too, whose default level 1 goes
// to the store and not over the level being played.
TEST_F(LevelOptionTest, TheHomeScreenShowsThePlayedLevel) {
  store().deleteKey("FirstTimePlaying");
  store().deleteKey("CurrentLevel");
  app::applyLevelOption(level(7, false));
  loadHome();
  runFor(0.5);
  const platform::Node* number = world().find("BattleNumber");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->get<platform::UiText>()->text(), "BATTLE 7");
  EXPECT_EQ(store().getInt("CurrentLevel", 0), 1);
  EXPECT_EQ(GameManagement::GetCurrentLevel(), 7);
}

}  // namespace
}  // namespace game::testing
