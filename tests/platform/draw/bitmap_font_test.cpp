// The built-in glyphs that stand in for a missing font: with a rim, every stroke sits on a
// dark edge a few pixels wide, so a number reads over a busy card face.
#include "platform/draw/bitmap_font.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(BitmapFontTest, OutlinedGlyphsSitOnADarkRimAndMatchInSize) {
  const Color rim = Color::rgb(20, 22, 34);
  const OutlinedBitmapText text = renderOutlinedBitmapText("17", 48, true, 3, rim);
  ASSERT_EQ(text.fill.width(), text.rim.width());
  ASSERT_EQ(text.fill.height(), text.rim.height());
  const Raster plain = renderBitmapText("17", 48);
  EXPECT_EQ(text.fill.height(), plain.height() + 6);  // padded by the rim on both sides
  EXPECT_GT(text.fill.width(), plain.width() + 6);    // bold strokes are wider

  int lit = 0, rimOnly = 0;
  for (int y = 0; y < text.fill.height(); ++y)
    for (int x = 0; x < text.fill.width(); ++x) {
      const bool inFill = text.fill.at(x, y).a > 0.5f;
      const Color edge = text.rim.at(x, y);
      if (inFill) {
        ++lit;
        EXPECT_GT(edge.a, 0.5f) << "no rim under the stroke at " << x << "," << y;
        // The rim pixels two steps out from a stroke pixel are dark as well.
        for (auto [dx, dy] : {std::pair{-2, 0}, {2, 0}, {0, -2}, {0, 2}})
          EXPECT_GT(text.rim.at(x + dx, y + dy).a, 0.5f) << x + dx << "," << y + dy;
      } else if (edge.a > 0.5f) {
        ++rimOnly;
        EXPECT_NEAR(edge.r, rim.r, 0.02f);
      }
    }
  EXPECT_GT(lit, 100);
  EXPECT_GT(rimOnly, lit / 4);
}

TEST(BitmapFontTest, NoRimLeavesTheRimRasterEmpty) {
  const OutlinedBitmapText text = renderOutlinedBitmapText("A", 16, false, 0, Color::rgb(0, 0, 0));
  EXPECT_EQ(text.fill.width(), renderBitmapText("A", 16).width());
  for (int y = 0; y < text.rim.height(); ++y)
    for (int x = 0; x < text.rim.width(); ++x) EXPECT_EQ(text.rim.at(x, y).a, 0.0f);
}

}  // namespace
}  // namespace platform
