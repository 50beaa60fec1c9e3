// "Watch replay" as the window and the page run it, without a window: the replay plays in a
// second engine beside the game's on the same thread, the game engine's clock stands still
// meanwhile, and once the replay is left (its BACK, or the back key) the game's result screen
// works as before: NEXT after a replay moves the stored level on and plays it. Every tap is
// given in screen pixels where the button is drawn, as the window gives it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/engine_setup.h"
#include "app/replay/match_recording.h"
#include "app/window/replay_beside_game.h"
#include "game_fixture.h"
#include "match/game_level.h"
#include "match/match_result.h"
#include "match/scene_ids.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"

namespace {

using game::GameManagement;
using game::UIManager;

// How the replay is left: its end's BACK, its end's WATCH AGAIN and then BACK at the second
// end, or the back key midway.
enum class Leave { BackAtItsEnd, AgainThenBack, BackKeyMidway };
enum class Then { Next, Home };

struct Case {
  const char* name;
  Leave leave;
  Then then;
};

// The game engine of a window and what the window keeps beside it, driven as the window's
// loop drives them: the engine on screen is asked for between turns, real time goes to it.
class WindowBeside {
 public:
  WindowBeside() : engine_(app::makeEngineConfig(options())) {
    const platform::World::Scope scope(engine_.world());
    app::attachLogSinks(engine_, options());
    scenes::registerGameScenes(engine_);
    engine_.setScreenSize({720, 1280});
    GameManagement::AutoPlayPlayer = true;
    recording_.emplace(engine_, options());
    screens_.emplace(engine_, *recording_, options(), 13);
    results_ = game::MatchResults::Finished.subscribe([this](const game::MatchResult& r) { result_ = r; });
    GameManagement::SetCurrentLevel(1);
    engine_.loadSceneNow(scenes::kBattleScene);
  }

  platform::Engine& game() { return engine_; }
  // Where a node of `engine`'s world is drawn, in screen pixels.
  static platform::Vec2 onScreen(platform::Engine& engine, const char* name) {
    const platform::World::Scope scope(engine.world());
    platform::layoutCanvas(engine.world(), engine.screenSize());
    platform::Vec2 at{0, 0};
    const platform::Node* node = engine.world().find(name);
    EXPECT_NE(node, nullptr) << name;
    if (!node) return at;
    EXPECT_TRUE(node->activeInHierarchy()) << name;
    for (const auto& corner : node->get<platform::UiRect>()->worldCorners())
      at += platform::Vec2{corner.x, corner.y} * 0.25f;
    return platform::canvasToScreen(at, engine.screenSize());
  }
  // A tap on the watched replay's own button, as the window hands it over.
  void tapReplay(platform::Engine& replay, const char* name) { screens_->watchTap(onScreen(replay, name)); }
  // Runs the replay to its end; false if it did not end in 900 s.
  bool watchToTheEnd() {
    for (double t = 0; t < 900 && !screens_->replayEnded(); t += 1 / 60.0) turn();
    return screens_->replayEnded();
  }
  app::ReplayBesideGame& screens() { return *screens_; }
  const std::optional<game::MatchResult>& result() const { return result_; }

  // One loop turn of the window: the engine on screen, then its frames.
  platform::Engine& turn(double realSeconds = 1 / 60.0) {
    platform::Engine& shown = screens_->shown();
    screens_->advance(realSeconds);
    return shown;
  }
  void runFor(double realSeconds) {
    for (double t = 0; t < realSeconds; t += 1 / 60.0) turn();
  }
  // A tap on the game's button, in screen pixels, as the window queues it.
  void tap(platform::Ref<platform::UiButton> UIManager::*which) {
    platform::Vec2 at{0, 0};
    {
      const platform::World::Scope scope(engine_.world());
      auto* ui = UIManager::Instance.get();
      ASSERT_NE(ui, nullptr);
      platform::UiButton* button = (ui->*which).get();
      ASSERT_NE(button, nullptr);
      ASSERT_TRUE(button->acceptsTaps());
      for (const auto& corner : button->node().get<platform::UiRect>()->worldCorners())
        at += platform::Vec2{corner.x, corner.y} * 0.25f;
    }
    engine_.input().queueTap(platform::canvasToScreen(at, engine_.screenSize()));
  }
  int storedLevel() {
    const platform::World::Scope scope(engine_.world());
    return GameManagement::GetCurrentLevel();
  }

 private:
  static const app::Options& options() {
    static const app::Options o = [] {
      app::Options made;
      made.seed = 3;
      made.memoryStore = true;
      made.quiet = true;
      made.autoplay = true;
      return made;
    }();
    return o;
  }

  platform::Engine engine_;
  std::optional<app::MatchRecording> recording_;
  std::optional<app::ReplayBesideGame> screens_;
  platform::Connection results_;
  std::optional<game::MatchResult> result_;
};

class ReplayBesideGameTest : public game::testing::GameFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(ReplayBesideGameTest, TheReplayPlaysInAnEngineOfItsOwnAndTheGameWaitsOnItsResultScreen) {
  const Case c = GetParam();
  WindowBeside window;
  platform::Engine& game = window.game();
  for (double t = 0; t < 900 && !window.result(); t += 0.5) window.runFor(0.5);
  ASSERT_TRUE(window.result()) << "no result in 900 s";
  ASSERT_TRUE(window.result()->playerWon) << "the fixture's match (level 1, seed 3, autoplayed) is a win";
  window.runFor(1.5);  // the result screen has scaled in
  const int levelAfterTheWin = window.storedLevel();
  ASSERT_EQ(levelAfterTheWin, 1) << "NEXT, not the win, moves the stored level on";

  window.tap(&UIManager::WinReplayBtn);
  EXPECT_EQ(&window.turn(), &game) << "the press comes in the game's frame; the replay starts after it";
  const platform::Clock::State stood = game.clock().state();
  platform::Engine& replay = window.turn();
  ASSERT_NE(&replay, &game);
  replay.log().setCaptureEnabled(true);  // its end is logged; the program's set-up turns capture off
  ASSERT_TRUE(window.screens().watching());
  EXPECT_EQ(platform::World::current(), &replay.world()) << "the newest world of the thread, while it lives";

  if (c.leave == Leave::BackKeyMidway) {
    for (double watched = 0; watched < 5; watched += 1 / 60.0) window.turn();
    ASSERT_FALSE(window.screens().replayEnded());
    // A tap on the match (the middle of the board) does nothing: its taps come from the file.
    window.screens().watchTap(WindowBeside::onScreen(replay, "CardPanel"));
    EXPECT_EQ(&window.turn(), &replay);
    EXPECT_EQ(game.clock().state(), stood) << "the game engine got no frames during the replay";
    window.screens().back();
  } else {
    ASSERT_TRUE(window.watchToTheEnd()) << "the replay did not end in 900 s";
    EXPECT_TRUE(replay.log().contains("The replay has ended: replay matches."))
        << "beside the game, the replay plays the same match";
    window.runFor(1.5);  // its result has grown in, with the end's buttons in its row
    {
      const platform::World::Scope scope(replay.world());
      EXPECT_FALSE(UIManager::Instance->WinNextBtn->node().activeInHierarchy())
          << "the replay's own NEXT would only look like the game's";
    }
    if (c.leave == Leave::AgainThenBack) {
      window.tapReplay(replay, "ReplayAgainBtn");
      platform::Engine& again = window.turn();
      ASSERT_NE(&again, &game);
      ASSERT_TRUE(window.screens().watching());
      EXPECT_TRUE(window.screens().watched() && !window.screens().replayEnded()) << "watched from its start";
      again.log().setCaptureEnabled(true);
      ASSERT_TRUE(window.watchToTheEnd());
      EXPECT_TRUE(again.log().contains("The replay has ended: replay matches.")) << "the second time too";
      window.runFor(1.5);
      window.tapReplay(again, "ReplayLeaveBtn");
    } else {
      window.tapReplay(replay, "ReplayLeaveBtn");
    }
    EXPECT_EQ(game.clock().state(), stood) << "the game engine got no frames during the replay";
  }
  EXPECT_TRUE(window.screens().watching()) << "left, it goes at the next loop turn, not inside this call";
  EXPECT_EQ(&window.turn(), &game);
  EXPECT_FALSE(window.screens().watching());
  EXPECT_EQ(platform::World::current(), &game.world()) << "the replay's world has gone";
  EXPECT_EQ(window.storedLevel(), levelAfterTheWin);
  {
    const platform::World::Scope scope(game.world());
    ASSERT_NE(UIManager::Instance.get(), nullptr);
    EXPECT_TRUE(UIManager::Instance.get()->WinNextBtn.get()->node().activeInHierarchy()) << "the same result screen";
  }

  if (c.then == Then::Next) {
    window.tap(&UIManager::WinNextBtn);
    window.runFor(1.0);
    EXPECT_EQ(game.activeScene(), scenes::kBattleScene);
    const platform::World::Scope scope(game.world());
    EXPECT_EQ(GameManagement::GetCurrentLevel(), 2) << "NEXT leads on to level 2";
    ASSERT_NE(game::GameLevel::instance.get(), nullptr);
    EXPECT_EQ(game::GameLevel::instance.get()->SetLevel, 2) << "the battle now playing is level 2's";
  } else {
    window.tap(&UIManager::WinHomeBtn);
    window.runFor(1.0);
    EXPECT_EQ(game.activeScene(), scenes::kHomeScene);
  }
  EXPECT_GT(game.clock().state().frameCount, stood.frameCount) << "the game steps again";
}

INSTANTIATE_TEST_SUITE_P(Leaving, ReplayBesideGameTest,
                         ::testing::Values(Case{"BackAtItsEndThenNext", Leave::BackAtItsEnd, Then::Next},
                                           Case{"AgainThenBackThenNext", Leave::AgainThenBack, Then::Next},
                                           Case{"BackKeyMidwayThenHome", Leave::BackKeyMidway, Then::Home}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
