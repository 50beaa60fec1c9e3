// Every line a hint or a held card shows fits its panel at 14 sp: wrapped at the panel's
// text width in the game's font, it takes at most the two lines the panel has room for, so
// the renderer never has to shrink it.
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/text_renderer.h"
#include "scenes/card_lines.h"
#include "scenes/first_match_hints_content.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HintTextFitTest, EveryHintAndCardLineShowsWholeAtFourteenSp) {
  std::string error;
  auto target = platform::sdl::OffscreenRenderer::create(64, 64, "", nullptr, &error);
  ASSERT_TRUE(target) << error;
  auto& text = target->frameRenderer().text();
  if (!text.hasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  const int px = static_cast<int>(scenes::kHintFontSize);
  // The panels' text rectangles (first_match_hints_content.cpp): 40 narrower, 14 lower.
  const int stripWidth = static_cast<int>(scenes::kHintStripWidth) - 40;
  const int infoWidth = 1000 - 40;
  const int roomHeight = static_cast<int>(scenes::kHintStripHeight) - 14;
  const int oneLine = text.get("Ag", px, true, 0, true).height;

  struct Line {
    std::string words;
    int width;
  };
  std::vector<Line> lines;
  for (const auto& l : scenes::stripLines()) lines.push_back({l, stripWidth});
  for (int id = 1; id <= 13; ++id) {
    const std::string line = scenes::cardLine(id);
    ASSERT_FALSE(line.empty()) << "card " << id;
    lines.push_back({line, stripWidth});  // a special card's first hint
    lines.push_back({line, infoWidth});   // the line a held card shows
  }
  for (const Line& l : lines) {
    const auto& image = text.get(l.words, px, true, l.width, true);
    EXPECT_LE(image.width, l.width + 2 * image.outlinePixels + 2) << l.words;
    EXPECT_LE(image.height, roomHeight) << l.words;
    EXPECT_LT(image.height, oneLine * 5 / 2) << l.words << ": more than two lines";
  }
}

}  // namespace
