/*
 * Draws the balance rows as two bar plots on one canvas, win rate above and match length below,
 * and can render that canvas into a PNG. buildBalanceChart fixes the plot areas, takes the time
 * scale from the longest match, then walks the rows and places the bars through box and label,
 * which make the interface nodes. Both plots share their horizontal range, so a level sits in the
 * same column in each. writeBalanceChart builds this tree in a short-lived engine, runs one frame
 * and then has the window backend draw it.
 */
#include "app/balance/balance_chart.h"

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "scenes/palette.h"
#include "scenes/ui_parts.h"

#include "app/window/window_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using platform::Color;
using platform::Vec2;
namespace palette = scenes::palette;

const Color kBackground = Color::rgb(24, 28, 44);
const Color kGrid = Color::rgb(70, 80, 120);
const Color kRandomColour = palette::kMetal;
const Color kGreedyColour = palette::kStandardSides.player;
const Color kSearchColour = palette::kStandardSides.enemy;
// Indexed by the position in LevelRow::players, so the order here has to follow kLabPlayers, with
// an entry for each of its kinds.
const Color kPlayerColours[] = {kRandomColour, kGreedyColour, kSearchColour};
const Color kWhisker = palette::kText;

// A plot area in canvas coordinates (origin at the centre, y up).
struct Plot {
  float left, right, bottom, top;
  [[nodiscard]] float width() const { return right - left; }
  [[nodiscard]] float height() const { return top - bottom; }
};

// A filled rectangle from (x0, y0) to (x1, y1).
void box(platform::World& world, platform::Node& parent, const std::string& name, Color colour, float x0, float y0,
         float x1, float y1) {
  // The corners may come in either order. A side of zero length still gets one unit, so a win rate
  // of 0 shows as a thin strip on the base line.
  const Vec2 size{std::max(1.0f, std::abs(x1 - x0)), std::max(1.0f, std::abs(y1 - y0))};
  scenes::ui::image(world, parent, name, "", colour, {(x0 + x1) / 2, (y0 + y1) / 2}, size).setRaycastTarget(false);
}

void label(platform::World& world, platform::Node& parent, const std::string& text, float size, Vec2 at, Vec2 box,
           platform::Alignment alignment = platform::Alignment::MiddleCenter, Color colour = palette::kText) {
  platform::UiText& t = scenes::ui::text(world, parent, "Label", text, size, at, box);
  t.setAlignment(alignment);
  t.setColor(colour);
  t.setOutline(false);
}

// Horizontal grid lines with their values on the left.
void grid(platform::World& world, platform::Node& parent, const Plot& plot, int steps, double top,
          const std::string& unit) {
  // Draws steps + 1 lines, both ends included: 4 steps up to 100 give 0, 25, 50, 75 and 100. The
  // caller must pass at least one step, as it is a divisor.
  for (int i = 0; i <= steps; ++i) {
    const float y = plot.bottom + plot.height() * static_cast<float>(i) / static_cast<float>(steps);
    box(world, parent, "Grid", kGrid, plot.left, y - 1, plot.right, y + 1);
    label(world, parent, fmt::format("{:.0f}{}", top * i / steps, unit), 22, {plot.left - 60, y}, {110, 30},
          platform::Alignment::MiddleRight);
  }
}

void legend(platform::World& world, platform::Node& parent, float x, float y) {
  const struct {
    const char* name;
    Color colour;
  } entries[] = {{"random player", kRandomColour}, {"greedy player", kGreedyColour}, {"search player", kSearchColour}};
  for (const auto& e : entries) {
    box(world, parent, "Legend", e.colour, x, y - 12, x + 24, y + 12);
    label(world, parent, e.name, 24, {x + 130, y}, {200, 32}, platform::Alignment::MiddleLeft);
    x += 250;
  }
}

}  // namespace

platform::Node& buildBalanceChart(platform::World& world, const std::vector<LevelRow>& rows) {
  platform::Node& root = world.createNode("BalanceChart");
  auto& canvas = root.add<platform::Canvas>();
  canvas.referenceSize = {static_cast<float>(kChartWidth), static_cast<float>(kChartHeight)};
  platform::Node& area = scenes::ui::fullNode(world, root, "Area");
  box(world, area, "Background", kBackground, -kChartWidth / 2.0f, -kChartHeight / 2.0f, kChartWidth / 2.0f,
      kChartHeight / 2.0f);

  // The first and last rows hold the lowest and highest level, because summarise returns its rows
  // in level order.
  const int first = rows.empty() ? 0 : rows.front().level;
  const int last = rows.empty() ? 0 : rows.back().level;
  label(world, area, fmt::format("Balance of levels {} to {}: win rate and match length", first, last), 36,
        {-140, 462}, {1200, 50});
  legend(world, area, 20, 410);

  const Plot rate{-700, 760, 60, 380};
  const Plot length{-700, 760, -400, -80};
  label(world, area, "player win rate, bar; its 95 % interval, line", 26, {rate.left + 400, rate.top + 34},
        {800, 36}, platform::Alignment::MiddleLeft);
  label(world, area, "match length in seconds: mean, bar; longest, tick", 26,
        {length.left + 400, length.top + 34}, {800, 36}, platform::Alignment::MiddleLeft);

  // Starting from 60 keeps the time scale above zero when there are no rows or no match finished;
  // the y lambda below divides by it.
  double longest = 60;
  for (const LevelRow& row : rows)
    for (const PlayerSummary& s : row.players) longest = std::max(longest, s.timeMax);
  const double timeTop = std::ceil(longest / 60.0) * 60.0;  // whole minutes
  grid(world, area, rate, 4, 100, " %");
  // One step a minute up to 8: a top of 240 s gives 4 steps of 60 s, a top of 600 s gives 8 steps
  // of 75 s.
  grid(world, area, length, static_cast<int>(std::min(8.0, timeTop / 60.0)), timeTop, " s");

  const float slot = rows.empty() ? rate.width() : rate.width() / static_cast<float>(rows.size());
  // Three bars at 26 % of the slot leave about a fifth of it between levels. With 20 levels a slot
  // is 73 wide and a bar about 19.
  const float bar = std::max(2.0f, slot * 0.26f);
  const int labelEvery = rows.size() > 40 ? 5 : 1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float centre = rate.left + slot * (static_cast<float>(i) + 0.5f);
    for (std::size_t p = 0; p < kLabPlayerCount; ++p) {
      const PlayerSummary& s = rows[i].players[p];
      if (s.matches == 0) continue;  // a player the run did not ask for: no bar, no whisker
      const Color colour = kPlayerColours[p];
      // Side by side about the level's centre, in the order of kLabPlayers.
      const float x0 = centre + (static_cast<float>(p) - static_cast<float>(kLabPlayerCount) / 2) * (bar + 1);
      const float x1 = x0 + bar;
      const float mid = (x0 + x1) / 2;
      box(world, area, "Rate", colour, x0, rate.bottom, x1, rate.bottom + rate.height() * static_cast<float>(s.winRate));
      // winRateInterval keeps both ends within 0 and 1, so the line stays inside the plot.
      box(world, area, "Interval", kWhisker, mid - 1.5f, rate.bottom + rate.height() * static_cast<float>(s.interval.low),
          mid + 1.5f, rate.bottom + rate.height() * static_cast<float>(s.interval.high));
      // Maps seconds to a height in the lower plot: with timeTop at 240, 120 s lands halfway, at
      // -240.
      const auto y = [&](double seconds) {
        return length.bottom + length.height() * static_cast<float>(seconds / timeTop);
      };
      box(world, area, "Length", colour, x0, length.bottom, x1, y(s.timeMean));
      box(world, area, "Longest", kWhisker, x0, y(s.timeMax) - 2, x1, y(s.timeMax) + 2);
    }
    // Counts rows, not level numbers: with 50 rows from level 1 the labels read 1, 6, 11 and so
    // on.
    if (static_cast<int>(i) % labelEvery == 0)
      label(world, area, std::to_string(rows[i].level), 20, {centre, length.bottom - 22}, {slot + 8, 28});
  }
  label(world, area, "level", 24, {0, length.bottom - 58}, {200, 32});
  return root;
}

bool writeBalanceChart(const std::vector<LevelRow>& rows, const std::string& path, std::string* error) {
  std::string why;
  // Looked up before an engine is made, so without a backend the call returns early with the
  // reason.
  const WindowBackend* backend = windowBackend(&why);
  if (!backend) {
    if (error) *error = why;
    return false;
  }
  platform::EngineConfig config;
  config.screenSize = {static_cast<float>(kChartWidth), static_cast<float>(kChartHeight)};
  platform::Engine engine(std::move(config));
  engine.log().setCaptureEnabled(false);
  buildBalanceChart(engine.world(), rows);
  engine.frame(1.0 / 60.0);
  return backend->drawPng(engine, kChartWidth, kChartHeight, "", path, error);
}

}  // namespace app
