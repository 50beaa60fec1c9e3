#include "app/window/watched_replay.h"

#include "match/ui_manager.h"
#include "platform/audio/audio_output.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"

#include <algorithm>
#include <iterator>

namespace app {

namespace {

int speedIndex(double speed) {
  const auto& speeds = scenes::kReplaySpeeds;
  const auto* at = std::find(speeds.begin(), speeds.end(), speed);
  return at == speeds.end() ? -1 : static_cast<int>(std::distance(speeds.begin(), at));
}

void setActive(const platform::NodeRef& node, bool on) {
  if (platform::Node* n = node.get()) n->setActive(on);
}

bool is(platform::UiButton* hit, const platform::Ref<platform::UiButton>& button) {
  return hit && hit == button.get();
}

// The result screen the replayed match came to, when one shows.
platform::Node* shownResultScreen() {
  auto* ui = game::UIManager::Instance.get();
  if (!ui) return nullptr;
  for (platform::Node* screen : {ui->WinCanvas.get(), ui->LossCanvas.get()})
    if (screen && screen->activeSelf()) return screen;
  return nullptr;
}

// Its own buttons would lead on in a match that is only watched; the end's take their row.
void hideResultButtons() {
  auto* ui = game::UIManager::Instance.get();
  if (!ui) return;
  for (const auto* button : {&ui->WinNextBtn, &ui->WinHomeBtn, &ui->WinReplayBtn, &ui->LossRestartBtn,
                             &ui->LossHomeBtn, &ui->LossReplayBtn})
    if (platform::UiButton* b = button->get()) b->node().setActive(false);
}

}  // namespace

WatchedReplay::WatchedReplay(const Replay& replay, const Options& options, double speed,
                             const std::string& leaveCaption, const Configure& configure, OnEnd onEnd)
    : replay_(replay), playback_(replay, options, configure),
      pacer_(playback_, speed,
             [this](const ReplayOutcome& outcome) {
               showEnd(outcome);
               if (onEnd_) onEnd_(outcome);
             }),
      leaveCaption_(leaveCaption), onEnd_(std::move(onEnd)), speed_(speed) {
  platform::Engine& replayEngine = playback_.engine();
  const platform::World::Scope scope(replayEngine.world());
  overlay_ = scenes::addReplayOverlay(replayEngine.world(), leaveCaption_);
  // The replay's taps come from its file through the match's input; the overlay must never
  // catch one of them. Its own taps are hit-tested here, with the group let through.
  overlay_.root->add<platform::CanvasGroup>().setBlocksRaycasts(false);
  // The match's pause opens the match's menu; the overlay's own pause stands in its place.
  if (auto* ui = game::UIManager::Instance.get())
    if (platform::UiButton* pause = ui->PauseBtn.get()) pause->node().setActive(false);
  scenes::showReplaySpeed(overlay_, speedIndex(speed_));
}

void WatchedReplay::advance(double realSeconds) {
  if (paused_) return;  // the time paused is owed nothing
  pacer_.advance(realSeconds);
}

void WatchedReplay::setPaused(bool paused) {
  if (ended() || paused == paused_) return;
  paused_ = paused;
  platform::Engine& replayEngine = playback_.engine();
  const platform::World::Scope scope(replayEngine.world());
  setActive(overlay_.paused, paused_);
  if (paused_)
    replayEngine.audio().pauseAll();
  else
    replayEngine.audio().resumeAll();
}

void WatchedReplay::setSpeed(double speed) {
  speed_ = speed;
  pacer_.setSpeed(speed);
  const platform::World::Scope scope(playback_.engine().world());
  scenes::showReplaySpeed(overlay_, speedIndex(speed));
}

void WatchedReplay::tap(platform::Vec2 screenPixels) {
  platform::Engine& replayEngine = playback_.engine();
  platform::World& world = replayEngine.world();
  const platform::World::Scope scope(world);
  auto* group = overlay_.root->get<platform::CanvasGroup>();
  // As the renderer lays the canvases out before it draws: what the watcher sees is hit.
  platform::layoutCanvas(world, replayEngine.screenSize());
  group->setBlocksRaycasts(true);
  platform::UiButton* hit = platform::hitTestScreen(world, screenPixels, replayEngine.screenSize());
  group->setBlocksRaycasts(false);
  if (!hit) return;
  if (is(hit, overlay_.pause)) {
    setPaused(!paused_);
  } else if (is(hit, overlay_.resume)) {
    setPaused(false);
  } else if (is(hit, overlay_.pausedLeave) || is(hit, end_.leave)) {
    leave_ = true;
  } else if (is(hit, end_.again)) {
    again_ = true;
  } else if (is(hit, end_.share) && share_) {
    const std::string line = share_(replay_, replayEngine.log());
    if (platform::UiText* text = end_.shareLine.get()) text->setText(line);
    replayEngine.log().info(line);
  } else {
    for (std::size_t i = 0; i < overlay_.speeds.size(); ++i)
      if (is(hit, overlay_.speeds[i])) setSpeed(scenes::kReplaySpeeds[i]);
  }
}

void WatchedReplay::showEnd(const ReplayOutcome& outcome) {
  platform::World& world = playback_.engine().world();
  const platform::World::Scope scope(world);
  setActive(overlay_.controls, false);
  setActive(overlay_.paused, false);
  platform::Node* screen = outcome.status == ReplayOutcome::Status::Matches ? shownResultScreen() : nullptr;
  if (screen) {
    hideResultButtons();
    end_ = scenes::addReplayEndButtons(world, *screen, leaveCaption_, static_cast<bool>(share_));
    return;
  }
  // Stopped where it differed, or without a result: the end says how.
  if (platform::UiText* line = overlay_.endedLine.get()) line->setText(outcome.line);
  setActive(overlay_.ended, true);
  end_ = overlay_.endedButtons;
}

}  // namespace app
