#include "scenes/replay_overlay.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/palette.h"
#include "scenes/result_stats.h"
#include "scenes/screen_edges.h"
#include "scenes/ui_parts.h"

#include <fmt/format.h>

namespace scenes {

namespace {

// Above the match's canvas (order 0) and everything on it, the result screens included.
constexpr int kOverlayOrder = 50;

// The mark sits under the level label, left of the turn banner (which ends at x = -310);
// the speed buttons stand below it along the left edge, outside the player's tower (whose
// outer side reaches about x = -350 however high it grows); the pause button is where the
// match's own is. Reference pixels, y up.
const platform::Vec2 kMarkCentre{-430, 780};
const platform::Vec2 kMarkSize{200, 76};
constexpr float kMarkCaptionSize = 40;
const platform::Vec2 kPauseCentre{452, 872};
const platform::Vec2 kSquareButton{144, 144};  // 48 dp
constexpr float kSpeedX = -458;
constexpr float kFirstSpeedY = 650;
constexpr float kSpeedStep = 156;

// The paused panel stays clear of the speed buttons, which still take taps while paused.
const platform::Vec2 kPausedCentre{0, 80};
const platform::Vec2 kPausedSize{700, 600};
// The end's panel holds the outcome and the end's row of buttons.
const platform::Vec2 kEndedCentre{0, 160};
const platform::Vec2 kEndedSize{900, 700};
// The end's row: where a result screen has its buttons.
constexpr float kEndButtonX = 220;
const platform::Vec2 kEndButtonSize{360, 144};  // "WATCH AGAIN" at 12 sp or more
// With SHARE between them the row's outer two move out, inside the result screen's frame.
constexpr float kEndButtonWithShareX = 290;
const platform::Vec2 kEndButtonWithShareSize{300, 144};
const platform::Vec2 kShareButtonSize{240, 144};
// Under the row, above the frame's bottom edge.
const platform::Vec2 kShareLineCentre{0, kStatsButtonsY - 125};
const platform::Vec2 kShareLineSize{840, 80};

platform::Node& dimmedPanel(platform::World& world, platform::Node& parent, const char* name, platform::Vec2 centre,
                            platform::Vec2 size, const char* title, float titleSize) {
  platform::Node& root = ui::fullNode(world, parent, name);
  auto& dim = root.add<platform::UiImage>();
  dim.setSprite("ui/overlay");
  dim.setColor(palette::kOutline.withAlpha(0.6f));
  ui::image(world, root, "Frame", "ui/panel", palette::kPanel.withAlpha(1.0f), centre, size);
  ui::text(world, root, "Title", title, titleSize, {0, centre.y + size.y * 0.5f - titleSize}, {size.x - 60, titleSize * 1.4f});
  root.setActive(false);
  return root;
}

}  // namespace

ReplayEndButtons addReplayEndButtons(platform::World& world, platform::Node& screen, const std::string& leaveCaption,
                                     bool share) {
  ReplayEndButtons out;
  const float x = share ? kEndButtonWithShareX : kEndButtonX;
  const platform::Vec2 size = share ? kEndButtonWithShareSize : kEndButtonSize;
  out.again = ui::button(world, screen, "ReplayAgainBtn", "WATCH AGAIN", palette::kPlayer, {-x, kStatsButtonsY}, size)
                  .node()
                  .getRef<platform::UiButton>();
  out.leave = ui::button(world, screen, "ReplayLeaveBtn", leaveCaption, palette::kMetalDark, {x, kStatsButtonsY}, size)
                  .node()
                  .getRef<platform::UiButton>();
  if (share) {
    out.share = ui::button(world, screen, "ReplayShareBtn", "SHARE", palette::kGold, {0, kStatsButtonsY}, kShareButtonSize)
                    .node()
                    .getRef<platform::UiButton>();
    platform::UiText& line = ui::text(world, screen, "ReplayShareLine", "", 32, kShareLineCentre, kShareLineSize);
    line.setBold(false);
    line.setOutline(false);
    out.shareLine = line.node().getRef<platform::UiText>();
  }
  return out;
}

ReplayOverlay addReplayOverlay(platform::World& world, const std::string& leaveCaption) {
  ReplayOverlay out;
  platform::Node& canvas = world.createNode("ReplayOverlay");
  canvas.add<platform::Canvas>().sortingOrder = kOverlayOrder;
  // Its buttons keep their size in dp on a landscape window too.
  turnWithTheWindow(canvas);
  out.root = canvas.ref();

  // Drawn first, so the speed buttons stay on top of it.
  platform::Node& paused = dimmedPanel(world, canvas, "ReplayPaused", kPausedCentre, kPausedSize, "PAUSED", 96);
  out.resume = ui::button(world, paused, "ReplayResumeBtn", "RESUME", palette::kPlayer, {0, kPausedCentre.y + 40})
                   .node()
                   .getRef<platform::UiButton>();
  out.pausedLeave = ui::button(world, paused, "ReplayPausedLeaveBtn", leaveCaption, palette::kMetalDark,
                               {0, kPausedCentre.y - 140})
                        .node()
                        .getRef<platform::UiButton>();
  out.paused = paused.ref();

  platform::Node& ended = dimmedPanel(world, canvas, "ReplayEnded", kEndedCentre, kEndedSize, "REPLAY ENDED", 80);
  platform::UiText& line = ui::text(world, ended, "Outcome", "", 36, {0, kEndedCentre.y + 80}, {kEndedSize.x - 80, 260});
  // Plain on the dark panel: an outline around wrapped lines would make them a hair wider
  // than the rect, and the line shrink with it.
  line.setBold(false);
  line.setOutline(false);
  out.endedLine = line.node().getRef<platform::UiText>();
  out.endedButtons = addReplayEndButtons(world, ended, leaveCaption);
  out.ended = ended.ref();

  platform::Node& controls = ui::fullNode(world, canvas, "ReplayControls");
  platform::UiImage& mark = ui::image(world, controls, "ReplayMark", "ui/button", palette::kHealthLow, kMarkCentre, kMarkSize);
  mark.setRaycastTarget(false);
  ui::text(world, mark.node(), "Label", "REPLAY", kMarkCaptionSize, {0, 0}, kMarkSize);
  out.pause = ui::button(world, controls, "ReplayPauseBtn", "II", palette::kMetalDark, kPauseCentre, kSquareButton)
                  .node()
                  .getRef<platform::UiButton>();
  for (std::size_t i = 0; i < kReplaySpeeds.size(); ++i) {
    const float y = kFirstSpeedY - kSpeedStep * static_cast<float>(i);
    out.speeds[i] = ui::button(world, controls, fmt::format("ReplaySpeed{}xBtn", kReplaySpeeds[i]),
                               fmt::format("{}\u00d7", kReplaySpeeds[i]), palette::kMetalDark, {kSpeedX, y}, kSquareButton)
                        .node()
                        .getRef<platform::UiButton>();
  }
  out.controls = controls.ref();
  pinToEdge(canvas, ScreenEdge::TopLeft,
            {"ReplayControls/ReplayMark", "ReplayControls/ReplaySpeed1xBtn", "ReplayControls/ReplaySpeed2xBtn",
             "ReplayControls/ReplaySpeed4xBtn"});
  pinToEdge(canvas, ScreenEdge::TopRight, {"ReplayControls/ReplayPauseBtn"});
  return out;
}

void showReplaySpeed(const ReplayOverlay& overlay, int chosen) {
  for (std::size_t i = 0; i < overlay.speeds.size(); ++i)
    if (platform::UiButton* b = overlay.speeds[i].get())
      if (auto* image = b->node().get<platform::UiImage>())
        image->setColor(static_cast<int>(i) == chosen ? palette::kPlayer : palette::kMetalDark);
}

}  // namespace scenes
