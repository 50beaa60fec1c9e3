// Matches played as the window plays them replay exactly: whole fixed frames out of uneven
// real-time steps, the player's taps given in screen pixels between frames, the home screen
// run first, and a second match after "play again" that starts where the first left the
// generator and the clock.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "app/engine_setup.h"
#include "app/replay/match_recording.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_session.h"
#include "app/window/fixed_frame_pacer.h"
#include "game_fixture.h"
#include "match/first_match_hints.h"
#include "match/scene_ids.h"
#include "platform/core/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"

namespace {

using game::GameManagement;
using game::UIManager;

app::Options windowOptions(uint64_t seed) {
  app::Options o;
  o.seed = seed;
  o.memoryStore = true;
  o.quiet = true;
  return o;
}

platform::Vec2 screenCentre(platform::Engine& engine, const platform::UiButton& button) {
  platform::Vec2 centre{0, 0};
  for (const auto& corner : button.node().get<platform::UiRect>()->worldCorners())
    centre += platform::Vec2{corner.x, corner.y} * 0.25f;
  return platform::canvasToScreen(centre, engine.screenSize());
}

// The window's loop without a window: real time in uneven steps, whole frames of 1/120 s,
// and a player who taps the last playable card (or a result button) a while after it
// becomes playable, in screen pixels, between frames, as the window's events come.
class WindowPlay {
 public:
  explicit WindowPlay(platform::Engine& engine) : engine_(engine) {}

  void runFor(double realSeconds) {
    for (double t = 0; t < realSeconds;) {
      const double step = kSteps[step_++ % kSteps.size()];
      t += step;
      tapWhenDue(step);
      for (int n = pacer_.take(step); n > 0; --n) engine_.frame(pacer_.frameTime());
    }
  }
  // Plays until a result shows; false if none came in `realSeconds`.
  bool playToResult(double realSeconds) {
    const int before = results_;
    for (double t = 0; t < realSeconds && results_ == before; t += 0.5) runFor(0.5);
    return results_ > before;
  }
  void tap(const platform::UiButton& button) { engine_.input().queueTap(screenCentre(engine_, button)); }
  void countResult() { ++results_; }
  [[nodiscard]] int taps() const { return taps_; }

 private:
  void tapWhenDue(double step) {
    auto* board = game::CardGenerator::Instance.get();
    if (!board || !GameManagement::UserTurn) {
      waited_ = 0;
      return;
    }
    waited_ += step;
    if (waited_ < 1.3) return;
    for (auto it = board->cardButtons.rbegin(); it != board->cardButtons.rend(); ++it) {
      if (const auto* card = it->get(); card && card->acceptsTaps()) {
        tap(*card);
        ++taps_;
        waited_ = 0;
        return;
      }
    }
  }

  // Frame times a desktop shows: vsync at 60 and 144 Hz, a late frame, a stall (the window
  // clamps it to 0.1 s), a burst of short ones.
  static constexpr std::array<double, 9> kSteps{1 / 60.0, 1 / 144.0, 0.021, 1 / 60.0, 0.1, 0.004, 0.004, 0.0333, 0.011};
  platform::Engine& engine_;
  app::FixedFramePacer pacer_{1.0 / 120.0, 1.0, 13};
  std::size_t step_ = 0;
  double waited_ = 0;
  int taps_ = 0;
  int results_ = 0;
};

app::ReplayOutcome checkedHeadless(const app::Replay& r) {
  app::Options o = windowOptions(r.seed);
  o.headless = true;
  app::ReplayOutcome outcome = app::playReplay(r, o);
  return outcome;
}

TEST(WindowReplayTest, WindowMatchesFromTheHomeScreenAndAfterPlayAgainReplayAtEveryTurn) {
  std::vector<app::Replay> replays;
  int taps = 0;
  {
    const app::Options options = windowOptions(5);
    platform::Engine engine(app::makeEngineConfig(options));
    app::attachLogSinks(engine, options);
    scenes::registerGameScenes(engine);
    engine.setScreenSize({720, 1280});
    game::FirstMatchHints::Allowed = true;  // a player in the window sees the first battle's hints
    UIManager::ReplayOffered = true;
    app::MatchRecording recording(engine, options);
    WindowPlay play(engine);
    const platform::Connection results = game::MatchResults::Finished.subscribe([&](const game::MatchResult&) {
      play.countResult();
    });
    GameManagement::SetCurrentLevel(2);
    engine.loadSceneNow(scenes::kHomeScene);
    play.runFor(3.7);
    engine.loadScene(scenes::kBattleScene);  // as the home screen's play sequence ends
    for (int match = 1; match <= 2; ++match) {
      ASSERT_TRUE(play.playToResult(900)) << "match " << match;
      ASSERT_TRUE(recording.lastReplay());
      replays.push_back(*recording.lastReplay());
      play.runFor(1.5);  // the result screen has scaled in
      auto* ui = UIManager::Instance.get();
      ASSERT_NE(ui, nullptr);
      const bool won = GameManagement::GetCurrentLevel() != 2 || game::MatchResults::Last->playerWon;
      play.tap(won ? *ui->WinNextBtn : *ui->LossRestartBtn);
      play.runFor(0.2);
    }
    taps = play.taps();
  }
  ASSERT_EQ(replays.size(), 2u);
  EXPECT_GT(taps, 4);
  for (std::size_t i = 0; i < replays.size(); ++i) {
    const app::Replay& r = replays[i];
    SCOPED_TRACE(::testing::Message() << "match " << i + 1);
    // Neither match began a fresh engine: each knows where the generator and the clock stood.
    ASSERT_TRUE(r.start);
    EXPECT_GT(r.start->clock.frameCount, 0);
    EXPECT_FALSE(r.inputs.empty());
    // Through the file, as the library keeps it.
    const app::ReplayParse parsed = app::parseReplay(app::writeReplay(r));
    ASSERT_TRUE(parsed.replay) << parsed.error;
    const app::ReplayOutcome outcome = checkedHeadless(*parsed.replay);
    EXPECT_EQ(outcome.line, "replay matches");
    // Played from the plain seed instead, the match is not the same one.
    app::Replay unstarted = *parsed.replay;
    unstarted.start.reset();
    EXPECT_EQ(checkedHeadless(unstarted).status, app::ReplayOutcome::Status::Differs);
  }
  EXPECT_GT(replays[1].start->clock.frameCount, replays[0].inputs.back().frame);
}

}  // namespace
