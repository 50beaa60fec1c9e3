/*
 * Tests the panel that shows the cards a level brings in, from the bare picture positions up to
 * its place on the win screen. Plain tests check the position function and compare the scene's
 * unlock table with the level data, without a running game. One fixture builds a small scene
 * around the panel and switches it on and off; the other ends a battle at several window sizes and
 * measures rectangles. In both, the level is chosen before the panel is switched on, since the
 * expected pictures depend on it.
 */
#include "ui_bounds.h"
#include "game_fixture.h"

#include "home/un_lock_script.h"
#include "match/game_level.h"
#include "match/match_referee.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_text.h"
#include "scenes/unlock_panel.h"

#include "match/level_data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace game::testing {
namespace {

TEST(UnlockArrangementTest, PlacesThePicturesAroundTheCentre) {
  using V = std::vector<platform::Vec2>;
  EXPECT_EQ(UnLockScript::Arrangement(0), V{});
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(UnLockScript::Arrangement(1), (V{{0, 0}}));
  EXPECT_EQ(UnLockScript::Arrangement(2), (V{{-150, 0}, {150, 0}}));
  EXPECT_EQ(UnLockScript::Arrangement(3), (V{{0, 100}, {-150, -100}, {150, -100}}));
  EXPECT_EQ(UnLockScript::Arrangement(4), (V{{-100, 100}, {100, 100}, {-100, -100}, {100, -100}}));
  // Five pictures use a grid of three columns: the upper row is full, the lower one fills from the
  // left and leaves (200, -100) free.
  EXPECT_EQ(UnLockScript::Arrangement(5), (V{{-200, 100}, {0, 100}, {200, 100}, {-200, -100}, {0, -100}}));
}

class UnlockPanelTest : public GameFixture {
 protected:
  // Has to run before a test touches the panel: the scene builder, called during loadSceneNow, is
  // what fills the reference.
  void load(int level) {
    GameManagement::SetCurrentLevel(level);
    engine().registerScene(10, "unlock", [this](platform::World& w) {
      w.createNode("GameLevel").add<GameLevel>();
      panel = scenes::addUnlockPanel(w, w.createNode("Parent"), {0, 0}).ref();
    });
    engine().loadSceneNow(10);
    runFor(0.05);
  }
  std::vector<std::pair<std::string, platform::Vec2>> shown() {
    std::vector<std::pair<std::string, platform::Vec2>> out;
    auto* script = panel->get<UnLockScript>();
    // Children already marked for destruction can still hang under the parent, so they are
    // skipped.
    for (platform::Node* c : script->CardShowParent->children())
      if (!c->destroying())
        out.push_back({c->get<platform::UiImage>()->sprite(), c->get<platform::UiRect>()->anchoredPosition()});
    return out;
  }
  platform::NodeRef panel;
};

TEST_F(UnlockPanelTest, ShowingThePanelAgainRebuildsIt) {
  load(4);
  panel->setActive(true);
  // Read with no frame run in between, so the pictures must exist by the time setActive returns.
  const auto first = shown();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].first, "card/5");
  EXPECT_EQ(first[1].first, "card/12");
  EXPECT_EQ(first[0].second, platform::Vec2(-150, 0));
  runFor(0.05);
  panel->setActive(false);
  panel->setActive(true);
  runFor(0.05);
  EXPECT_EQ(shown().size(), 2u) << "the earlier pictures are gone";
  // The raw count includes children that shown() skips, so it proves the old pictures have left
  // the tree.
  EXPECT_EQ(panel->get<UnLockScript>()->CardShowParent->childCount(), 2);
}

TEST_F(UnlockPanelTest, ALevelWithoutAnEntryShowsAnEmptyPanel) {
  load(6);
  panel->setActive(true);
  runFor(0.05);
  EXPECT_TRUE(shown().empty());
}

// The scene's unlock table tells the truth: each listed level is the first to deal the
// cards it shows, and every card first dealt by an early level is listed.
TEST(UnlockTableTest, ListsTheCardsEachEarlyLevelDealsFirst) {
  std::ifstream in(std::string(STACKFIRE_ASSETS_DIR) + "/levels.json");
  std::stringstream text;
  text << in.rdbuf();
  const auto table = parseLevelTable(text.str());
  ASSERT_TRUE(table.data);
  std::map<int, std::set<std::string>> firstDealt;  // level -> card pictures
  std::set<int> seen;
  // The index serves as the level number, so entry 0 is passed over.
  for (size_t n = 1; n < table.data->levels.size() && n <= 8; ++n) {
    const Level& l = table.data->levels[n];
    for (const std::string* cards : {&l.CardNumber1, &l.CardNumber2, &l.CardNumber3, &l.CardNumber4, &l.CardNumber5}) {
      std::stringstream s(*cards);
      // Only an id not met before counts: "1 2" followed by "2 3" adds card/3 alone the second
      // time. A level with nothing new gets no key at all, which matters when the maps are
      // compared.
      for (int id; s >> id;)
        if (seen.insert(id).second) firstDealt[static_cast<int>(n)].insert("card/" + std::to_string(id));
    }
  }
  std::map<int, std::set<std::string>> listed;
  // Entries for the same level merge. One without pictures would still create a key and fail the
  // comparison, as would one for a level past 8.
  for (const auto& l : scenes::unlockTable().levels) listed[l.LevelToUnlock].insert(l.CardImg.begin(), l.CardImg.end());
  EXPECT_EQ(listed, firstDealt);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The win screen of level 1 with its panel of three new cards, at the window shapes the game
// supports: the panel never overlaps the dialog, both stay on the canvas, and every face
// sits inside the panel with its number.
class WinScreenLayoutTest : public GameFixture, public ::testing::WithParamInterface<platform::Vec2> {};

using game::testing::boundsOf;
using game::testing::inside;
using game::testing::overlap;

TEST_P(WinScreenLayoutTest, ThePanelSitsBesideTheDialog) {
  engine().setScreenSize(GetParam());
  loadBattle(1);
  runFor(0.5);
  auto& ui = *UIManager::Instance;
  // Ends the match through the referee, so the result doesn't hang on how a battle plays out.
  MatchReferee::Instance->towerEmptied(true);
  runFor(1.0);  // the screen has bounced in
  ASSERT_TRUE(ui.UnlockCard->activeInHierarchy());
  const platform::Rect canvas = ui.WinCanvas->parent()->get<platform::Canvas>()->rect();
  const platform::Rect dialog = boundsOf(*ui.WinCanvas->findChild("Frame"));
  const platform::Rect panel = boundsOf(*ui.UnlockCard);
  EXPECT_FALSE(overlap(dialog, panel));
  EXPECT_TRUE(inside(dialog, canvas));
  EXPECT_TRUE(inside(panel, canvas));
  std::vector<std::string> numbers;
  for (platform::Node* face : UnLockScript::instance->CardShowParent->children()) {
    EXPECT_TRUE(inside(boundsOf(*face), panel));
    // Ties picture to label: a face numbered 2 must show "card/2".
    EXPECT_EQ(face->get<platform::UiImage>()->sprite(), "card/" + face->findChild("Number")->get<platform::UiText>()->text());
    numbers.push_back(face->findChild("Number")->get<platform::UiText>()->text());
  }
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
}

// The portrait sizes come in pairs of equal ratio, such as 1080x1920 and 540x960, so a layout that
// depends on pixel size rather than shape shows up too.
INSTANTIATE_TEST_SUITE_P(WindowShapes, WinScreenLayoutTest,
                         ::testing::Values(platform::Vec2{1080, 1920}, platform::Vec2{540, 960},   // 9:16
                                           platform::Vec2{1080, 2520}, platform::Vec2{720, 1680},  // 9:21
                                           platform::Vec2{1920, 1080}, platform::Vec2{2520, 1080},  // landscape
                                           platform::Vec2{960, 540}, platform::Vec2{844, 390}));

}  // namespace
}  // namespace game::testing
