// A replay as it is watched on screen: at each of its speeds, with pauses and speed changes
// tapped in as it plays, it still checks every turn's hashes and matches; paused, it stands
// still; a tap on the match it shows does nothing; its end offers WATCH AGAIN and leaving in
// the result's row (with SHARE where the program can share), or, where the replay differs, on a panel of its own that says how. Taps
// are given in screen pixels where the buttons are drawn, as the window gives them.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "replay/battle_options.h"
#include "app/engine_setup.h"
#include "app/headless/battle_session.h"
#include "app/replay/replay_file.h"
#include "app/window/watched_replay.h"
#include "game_fixture.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/services/temp_dir.h"  // tests/platform/services
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace {

constexpr double kTurn = 1 / 60.0;  // the window's loop turn

app::Options options(int level, uint64_t seed) { return game::testing::autoplayBattleOptions(level, seed); }

// One autoplayed match of level 2 (seed 7: several turns of both sides), recorded once.
const app::Replay& recorded() {
  static const app::Replay replay = [] {
    platform::testing::TempDir dir;
    app::Options o = options(2, 7);
    o.recordPath = (dir / "match.json").string();
    {
      platform::Engine engine(app::makeEngineConfig(o));
      app::attachLogSinks(engine, o);
      scenes::registerGameScenes(engine);
      EXPECT_EQ(app::runBattleSession(engine, o), 0);
    }
    std::ifstream in(o.recordPath);
    std::ostringstream text;
    text << in.rdbuf();
    app::ReplayParse parsed = app::parseReplay(text.str());
    EXPECT_TRUE(parsed.replay) << parsed.error;
    EXPECT_GE(parsed.replay->turns.size(), 4u);
    return parsed.replay.value_or(app::Replay{});
  }();
  return replay;
}

class Watching {
 public:
  explicit Watching(const app::Replay& replay, double speed = 1)
      : watched_(replay, options(replay.level, replay.seed), speed, "CLOSE") {
    watched_.engine().setScreenSize({540, 960});
  }

  app::WatchedReplay& watched() { return watched_; }
  platform::Engine& engine() { return watched_.engine(); }
  // Where a node is drawn, in screen pixels; nothing when it is not on screen.
  std::optional<platform::Vec2> onScreen(const char* name) {
    const platform::World::Scope scope(engine().world());
    platform::layoutCanvas(engine().world(), engine().screenSize());
    const platform::Node* node = engine().world().find(name);
    if (!node || !node->activeInHierarchy()) return std::nullopt;
    platform::Vec2 at{0, 0};
    for (const auto& corner : node->get<platform::UiRect>()->worldCorners()) at += platform::Vec2{corner.x, corner.y} * 0.25f;
    return platform::canvasToScreen(at, engine().screenSize());
  }
  void tap(const char* name) {
    const std::optional<platform::Vec2> at = onScreen(name);
    ASSERT_TRUE(at) << name << " is not on screen";
    watched_.tap(*at);
  }
  bool shows(const char* name) { return onScreen(name).has_value(); }
  // Real seconds of loop turns until the replay ends (or `most` pass).
  double playToTheEnd(double most = 1200) {
    double real = 0;
    for (; real < most && !watched_.ended(); real += kTurn) watched_.advance(kTurn);
    return real;
  }

 private:
  app::WatchedReplay watched_;
};

struct SpeedPlan {
  const char* name;
  double startSpeed;
  // At these real seconds, these buttons are tapped.
  std::vector<std::pair<double, const char*>> taps;
};

TEST(WatchedReplayTest, AtEverySpeedAndThroughPausesItChecksEveryTurnAndMatches) {
  const app::Replay& replay = recorded();
  std::optional<double> realAtOne;
  for (const SpeedPlan& plan :
       {SpeedPlan{"1x", 1, {}}, SpeedPlan{"2x", 2, {}}, SpeedPlan{"4x", 4, {}},
        SpeedPlan{"4x tapped in, paused, 2x tapped while paused, resumed, 1x",
                  1,
                  {{2.0, "ReplaySpeed4xBtn"},
                   {3.0, "ReplayPauseBtn"},
                   {4.0, "ReplaySpeed2xBtn"},
                   {5.0, "ReplayResumeBtn"},
                   {9.0, "ReplayPauseBtn"},
                   {9.5, "ReplayPauseBtn"},
                   {12.0, "ReplaySpeed1xBtn"}}}}) {
    SCOPED_TRACE(plan.name);
    Watching w(replay, plan.startSpeed);
    double real = 0;
    for (const auto& [at, button] : plan.taps) {
      for (; real < at; real += kTurn) w.watched().advance(kTurn);
      w.tap(button);
    }
    real += w.playToTheEnd();
    ASSERT_TRUE(w.watched().ended());
    EXPECT_EQ(w.watched().outcome().status, app::ReplayOutcome::Status::Matches) << w.watched().outcome().line;
    if (plan.taps.empty()) {
      // The speed is real: the same match takes a half and a quarter of the time.
      if (!realAtOne) realAtOne = real;
      EXPECT_NEAR(real, *realAtOne / plan.startSpeed, 0.05) << "real seconds to the end";
    }
  }
}

TEST(WatchedReplayTest, PausedItStandsStillAndATapOnTheMatchDoesNothing) {
  Watching w(recorded());
  for (double t = 0; t < 3; t += kTurn) w.watched().advance(kTurn);
  EXPECT_TRUE(w.shows("ReplayMark"));
  EXPECT_FALSE(w.shows("PauseBtn")) << "the match's own pause would open the match's menu";

  // The middle of the board, where the replay's own taps land: the watcher's does nothing.
  w.tap("CardPanel");
  EXPECT_FALSE(w.watched().paused());
  EXPECT_EQ(w.watched().speed(), 1);

  w.tap("ReplayPauseBtn");
  ASSERT_TRUE(w.watched().paused());
  EXPECT_TRUE(w.shows("ReplayPaused"));
  const platform::Clock::State stood = w.engine().clock().state();
  for (double t = 0; t < 5; t += kTurn) w.watched().advance(kTurn);
  EXPECT_EQ(w.engine().clock().state(), stood) << "no frames while paused";

  w.tap("ReplaySpeed2xBtn");  // the speeds stay in reach over the panel
  EXPECT_EQ(w.watched().speed(), 2);
  EXPECT_TRUE(w.watched().paused());
  w.tap("ReplayPauseBtn");
  EXPECT_FALSE(w.watched().paused()) << "its pause button resumes it too";
  EXPECT_FALSE(w.shows("ReplayPaused"));
  w.watched().advance(0.5);
  EXPECT_NEAR(w.engine().clock().state().frameCount - stood.frameCount, 120, 1) << "half a second at 2x: 120 frames";

  w.tap("ReplayPauseBtn");
  w.tap("ReplayPausedLeaveBtn");
  EXPECT_TRUE(w.watched().leaveAsked());
}

TEST(WatchedReplayTest, ItsEndOffersWatchAgainAndLeavingInTheResultsRow) {
  Watching w(recorded(), 4);
  const std::optional<platform::Vec2> pauseWasAt = w.onScreen("ReplayPauseBtn");
  ASSERT_TRUE(pauseWasAt);
  w.playToTheEnd();
  ASSERT_EQ(w.watched().outcome().status, app::ReplayOutcome::Status::Matches);
  for (double t = 0; t < 1.5; t += kTurn) w.watched().advance(kTurn);  // the result grows in
  EXPECT_FALSE(w.shows("ReplayControls")) << "the speeds and the mark would lie over the result";
  EXPECT_FALSE(w.shows("ReplayEnded")) << "the result screen is the end's";
  for (const char* own : {"WinNextBtn", "WinHomeBtn", "LossRestartBtn", "LossHomeBtn"})
    EXPECT_FALSE(w.shows(own)) << own << ": the match's own buttons lead nowhere in a replay";
  EXPECT_TRUE(w.shows("ReplayAgainBtn"));
  EXPECT_TRUE(w.shows("ReplayLeaveBtn"));
  EXPECT_FALSE(w.shows("ReplayPauseBtn"));
  w.watched().tap(*pauseWasAt);  // where it stood, nothing pauses an ended replay
  EXPECT_FALSE(w.watched().paused());

  w.tap("ReplayAgainBtn");
  EXPECT_TRUE(w.watched().againAsked());
  EXPECT_FALSE(w.watched().leaveAsked());
  w.tap("ReplayLeaveBtn");
  EXPECT_TRUE(w.watched().leaveAsked());
}

TEST(WatchedReplayTest, SharingAtTheEndHandsOverTheWatchedReplayAndShowsWhatItDid) {
  Watching plain(recorded(), 4);
  plain.playToTheEnd();
  EXPECT_FALSE(plain.shows("ReplayShareBtn")) << "nothing to share with where no one can";

  Watching w(recorded(), 4);
  std::vector<std::string> shared;
  w.watched().offerShare([&shared](const app::Replay& r, platform::Log&) {
    shared.push_back(app::writeReplay(r));
    return std::string("Link copied to the clipboard");
  });
  w.playToTheEnd();
  ASSERT_EQ(w.watched().outcome().status, app::ReplayOutcome::Status::Matches);
  for (double t = 0; t < 1.5; t += kTurn) w.watched().advance(kTurn);
  const std::optional<platform::Vec2> again = w.onScreen("ReplayAgainBtn");
  const std::optional<platform::Vec2> share = w.onScreen("ReplayShareBtn");
  const std::optional<platform::Vec2> leave = w.onScreen("ReplayLeaveBtn");
  ASSERT_TRUE(again && share && leave);
  EXPECT_LT(again->x, share->x);
  EXPECT_LT(share->x, leave->x);
  w.tap("ReplayShareBtn");
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0], app::writeReplay(recorded())) << "the replay watched, as it was recorded";
  const platform::World::Scope scope(w.engine().world());
  const platform::Node* line = w.engine().world().find("ReplayShareLine");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->get<platform::UiText>()->text(), "Link copied to the clipboard");
  EXPECT_FALSE(w.watched().againAsked());
  EXPECT_FALSE(w.watched().leaveAsked());
}

TEST(WatchedReplayTest, AReplayThatDiffersEndsOnAPanelThatSaysHow) {
  app::Replay edited = recorded();
  edited.turns[2].hashes.board ^= 1;
  Watching w(edited, 4);
  w.playToTheEnd();
  ASSERT_EQ(w.watched().outcome().status, app::ReplayOutcome::Status::Differs);
  ASSERT_TRUE(w.shows("ReplayEnded"));
  const platform::World::Scope scope(w.engine().world());
  const platform::Node* line = w.engine().world().find("ReplayEnded")->findChild("Outcome");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->get<platform::UiText>()->text(), w.watched().outcome().line);
  EXPECT_TRUE(w.shows("ReplayAgainBtn"));
  w.tap("ReplayLeaveBtn");
  EXPECT_TRUE(w.watched().leaveAsked());
}

}  // namespace
