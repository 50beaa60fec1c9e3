// The image library: names registered by content, the colour suffix on any of them, and
// the plain fallback (warned about once per name) for names nobody registered.
#include "platform/draw/image_library.h"

#include "platform/core/log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A 4 x 2 image: a white tinted layer, and an overlay with one red pixel at (3, 1).
Image smallImage() {
  Image img{Raster(4, 2), Raster(4, 2), 1};
  img.tinted.fill(shapes::roundRect({2, 1}, {2, 1}, 0), kWhite);
  img.overlay->fill(shapes::roundRect({3.5f, 1.5f}, {0.5f, 0.5f}, 0), Color::rgb(255, 0, 0));
  return img;
}

class ImageLibraryTest : public ::testing::Test {
 protected:
  int countWarnings(std::string_view text) const {
    int n = 0;
    for (const LogLine& line : log.captured()) n += line.level == LogLevel::Warning && line.text.find(text) != std::string::npos;
    return n;
  }
  Log log;
  ImageLibrary library{&log};
};

TEST_F(ImageLibraryTest, ARegisteredNameDrawsItsFunctionAndALaterRegistrationReplacesIt) {
  int calls = 0;
  library.add("test/small", [&calls] {
    ++calls;
    return smallImage();
  });
  EXPECT_TRUE(library.contains("test/small"));
  EXPECT_FALSE(library.contains("test/other"));
  bool known = false;
  const Image img = library.draw("test/small", &known);
  EXPECT_TRUE(known);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(img.tinted.width(), 4);
  EXPECT_EQ(img.sliceBorder, 1);
  ASSERT_TRUE(img.overlay);
  EXPECT_GT(img.overlay->at(3, 1).r, 0.99f);

  library.add("test/small", [] { return Image{Raster(8, 8), std::nullopt, 0}; });
  EXPECT_EQ(library.find("test/small")->tinted.width(), 8);
  EXPECT_EQ(library.names(), (std::vector<std::string>{"soft_dot", "test/small"}));
  EXPECT_TRUE(log.captured().empty());
}

TEST_F(ImageLibraryTest, AColourSuffixGivesTheTintedLayerThatBaseColourAndLeavesTheOverlay) {
  library.add("test/small", smallImage);
  struct Case {
    const char* name;
    bool drawn;
  };
  const Case cases[] = {{"test/small#3488E8", true}, {"test/small#3488e8", true}, {"test/small#12345", false},
                        {"test/small#GGGGGG", false}, {"test/small#", false},      {"nothing#3488E8", false}};
  for (const Case& c : cases) {
    const auto img = library.find(c.name);
    EXPECT_EQ(img.has_value(), c.drawn) << c.name;
    EXPECT_EQ(library.contains(c.name), c.drawn) << c.name;
    if (!img) continue;
    const Color body = img->tinted.at(0, 0);
    EXPECT_NEAR(body.r, 52 / 255.0f, 0.01f) << c.name;
    EXPECT_NEAR(body.g, 136 / 255.0f, 0.01f) << c.name;
    EXPECT_NEAR(body.b, 232 / 255.0f, 0.01f) << c.name;
    EXPECT_GT(img->overlay->at(3, 1).r, 0.99f) << "the overlay keeps its own colour";
  }
}

TEST_F(ImageLibraryTest, AnUnknownNameDrawsTheFallbackAndIsWarnedAboutOncePerName) {
  for (int i = 0; i < 3; ++i) {
    bool known = true;
    const Image img = library.draw("box/typo", &known);
    EXPECT_FALSE(known);
    // Opaque in the middle, transparent in the very corner (rounded), dark outline at the edge.
    EXPECT_GT(img.tinted.at(32, 32).a, 0.99f);
    EXPECT_LT(img.tinted.at(0, 0).a, 0.01f);
    ASSERT_TRUE(img.overlay);
    EXPECT_GT(img.overlay->at(32, 3).a, 0.9f);
  }
  library.draw("box/other-typo");
  library.draw("");  // a sprite without a picture: the plain box on purpose
  EXPECT_EQ(countWarnings("\"box/typo\""), 1);
  EXPECT_EQ(countWarnings("\"box/other-typo\""), 1);
  EXPECT_EQ(log.captured().size(), 2u);
}

TEST(ImageComposeTest, TheTintMultipliesTheTintedLayerAndTheOverlayStaysOnTop) {
  const Raster out = composeImage(smallImage(), Color::rgb(0, 255, 0));
  const Color body = out.at(0, 0), mark = out.at(3, 1);
  EXPECT_NEAR(body.r, 0, 0.01f);
  EXPECT_NEAR(body.g, 1, 0.01f);
  EXPECT_NEAR(body.a, 1, 0.01f);
  EXPECT_NEAR(mark.r, 1, 0.01f);
  EXPECT_NEAR(mark.g, 0, 0.01f);
}

}  // namespace
}  // namespace platform
