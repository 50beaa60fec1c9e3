// The renderer draws what the engine's draw model says, where the camera and the canvas
// say: checked on the pixels of small scenes drawn off screen.
#include "pixel_helpers.h"

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/draw/camera.h"
#include "platform/draw/sprite.h"
#include "platform/engine/engine.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/text_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_layer.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "scenes/art/game_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using platform::Color;
using platform::Vec2;
using platform::Vec3;
using sdltest::closeTo;
using sdltest::countPixels;

const Color kRed = Color::rgb(230, 20, 20);
const Color kGreen = Color::rgb(20, 200, 40);

constexpr int kW = 270, kH = 480;

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::EngineConfig config;
    config.screenSize = {kW, kH};
    engine_ = std::make_unique<platform::Engine>(std::move(config));
    scenes::registerGameArt(engine_->images());
    std::string error;
    target_ = platform::sdl::OffscreenRenderer::create(kW, kH, "", &engine_->log(), &error);
    ASSERT_TRUE(target_) << error;
  }

  platform::World& world() { return engine_->world(); }

  platform::Camera& addCamera() {
    platform::Node& n = world().createNode("Camera");
    n.setLocalPosition({0, 0, -10});
    auto& cam = n.add<platform::Camera>();
    cam.background = Color::rgb(10, 10, 10);
    return cam;
  }

  platform::Sprite& addSprite(const std::string& name, Vec3 position, Vec2 size, Color colour,
                              platform::Node* parent = nullptr, const std::string& image = "") {
    platform::Node& n = world().createNode(name, parent);
    n.setLocalPosition(position);
    auto& s = n.add<platform::Sprite>();
    s.size = size;
    s.color = colour;
    s.image = image;
    return s;
  }

  platform::Node& addCanvas() {
    platform::Node& n = world().createNode("Canvas");
    n.add<platform::Canvas>();
    return n;
  }

  platform::UiImage& addImage(platform::Node& canvas, Vec2 at, Vec2 size, Color colour, const std::string& sprite = "") {
    platform::Node& n = world().createNode("Image", &canvas);
    auto& rect = n.add<platform::UiRect>();
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(at);
    auto& img = n.add<platform::UiImage>();
    img.setColor(colour);
    img.setSprite(sprite);
    return img;
  }

  void draw() { target_->draw(*engine_); }
  Color at(Vec2 p) const { return target_->pixel(static_cast<int>(p.x), static_cast<int>(p.y)); }

  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::sdl::OffscreenRenderer> target_;
};

TEST_F(RendererTest, SpriteColourLandsWhereTheCameraProjectsIt) {
  auto& cam = addCamera();
  addSprite("Left", {-2, 1, 0}, {1, 1}, kRed);
  addSprite("Right", {2, -1, 0}, {1, 1}, kGreen);
  draw();
  const Vec2 left = cam.worldToScreen({-2, 1, 0}, {kW, kH});
  const Vec2 right = cam.worldToScreen({2, -1, 0}, {kW, kH});
  EXPECT_LT(left.x, kW / 2.0f);
  EXPECT_TRUE(sdltest::near(at(left), kRed)) << "left sprite centre";
  EXPECT_TRUE(sdltest::near(at(right), kGreen)) << "right sprite centre";
  // Nothing red beside the green sprite or in the middle of the screen.
  EXPECT_FALSE(sdltest::near(at({kW / 2.0f, kH / 2.0f}), kRed));
  // The quad spans one world unit: a pixel 0.8 units from the centre is outside it.
  const Vec2 outside = cam.worldToScreen({-2 + 0.8f, 1, 0}, {kW, kH});
  EXPECT_FALSE(sdltest::near(at(outside), kRed));
}

TEST_F(RendererTest, DrawOrderPutsHigherSortingOrdersOnTop) {
  auto& cam = addCamera();
  addSprite("Top", {0, 0, 0}, {1, 1}, kGreen).sortingOrder = 5;
  addSprite("Bottom", {0, 0, 0}, {2, 2}, kRed).sortingOrder = 1;
  draw();
  EXPECT_TRUE(sdltest::near(at(cam.worldToScreen({0, 0, 0}, {kW, kH})), kGreen));
  EXPECT_TRUE(sdltest::near(at(cam.worldToScreen({0.6f, 0, 0}, {kW, kH})), kRed));
}

TEST_F(RendererTest, ARepeatedFrameDrawsTheSamePixels) {
  // Big opaque images are kept stretched after the second identical frame; what that
  // copy shows must match the direct stretch (up to filtering at cloud edges), also when
  // the image hangs off the screen and is mirrored.
  addCamera();
  platform::Node& side = world().createNode("Side");
  side.setLocalEuler({0, 180, 0});
  // Local x -7 turns into world x 7: the image starts mid-screen and runs off the right.
  addSprite("Sky", {-7, 1, 2}, {14, 20}, Color::rgb(178, 222, 246), &side, "sky");
  addSprite("Box", {0.5f, -1, 0}, {1.5f, 1}, kRed, nullptr, "box/cannon");
  draw();
  std::vector<Color> first;
  for (int y = 0; y < kH; y += 7)
    for (int x = 0; x < kW; x += 5) first.push_back(target_->pixel(x, y));
  draw();
  draw();
  size_t i = 0;
  int differ = 0;
  for (int y = 0; y < kH; y += 7)
    for (int x = 0; x < kW; x += 5) differ += sdltest::colourDistance(first[i++], target_->pixel(x, y)) > 0.15f;
  EXPECT_EQ(differ, 0);
}

TEST_F(RendererTest, KeptCopiesDrawWhatTheDirectWayDraws) {
  // Stretched, tinted, faded and mirrored images, a dimming backdrop and texts, drawn over
  // several frames (copies are kept from the second), then changed: every pixel must match
  // a renderer that draws everything directly, up to rounding. A stale or misplaced copy
  // would be off by far more.
  addCamera();
  platform::Node& side = world().createNode("Side");
  side.setLocalEuler({0, 180, 0});
  addSprite("Box", {1, -1, 0}, {1.5f, 1}, kRed, &side, "box/cannon");
  addSprite("Gear", {-1, 1, 0}, {1.2f, 1.2f}, kGreen, nullptr, "box/gear");
  platform::Node& canvas = addCanvas();
  auto& panel = addImage(canvas, {0, -500}, {900, 500}, Color::rgb(120, 160, 220).withAlpha(0.9f), "ui/panel");
  addImage(canvas, {-300, 500}, {184, 240}, platform::kWhite, "card/3");
  auto& dim = addImage(canvas, {0, 0}, {1080, 1920}, Color::rgb(10, 10, 30).withAlpha(0.4f), "ui/overlay");
  platform::Node& label = world().createNode("Label", &canvas);
  label.add<platform::UiRect>().setSizeDelta({600, 160});
  auto& text = label.add<platform::UiText>();
  text.setText("Level 12");
  text.setFontSize(90);
  text.setOutline(true);
  text.setColor(Color::rgb(255, 220, 90));

  std::string error;
  auto direct = platform::sdl::OffscreenRenderer::create(kW, kH, "", &engine_->log(), &error);
  ASSERT_TRUE(direct) << error;
  direct->frameRenderer().setCaching(false);
  auto compare = [&](const char* when) {
    for (int frame = 0; frame < 3; ++frame) {
      draw();
      direct->draw(*engine_);
    }
    int worst = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const Color a = target_->pixel(x, y), b = direct->pixel(x, y);
        for (const float d : {a.r - b.r, a.g - b.g, a.b - b.b}) worst = std::max(worst, static_cast<int>(std::lround(std::abs(d) * 255)));
      }
    // A kept copy is tinted and faded first and blended later: two roundings, not one.
    EXPECT_LE(worst, 4) << when;
  };
  compare("at first");
  text.setText("Level 13");
  panel.setColor(Color::rgb(220, 120, 90).withAlpha(0.6f));
  label.get<platform::UiRect>()->setSizeDelta({300, 80});
  dim.setColor(Color::rgb(40, 0, 0).withAlpha(0.7f));
  compare("after changes");
}

TEST_F(RendererTest, ALayerShowsWhatItsElementsShowWhileItGrowsStandsAndChanges) {
  // A screen drawn as one picture over a scene: the picture must land where its elements
  // would, scaled about the screen's pivot, with see-through parts blended once (not
  // darkened twice), and must follow a change of any element instead of showing a stale
  // picture.
  addCamera();
  addSprite("Box", {0, 0, 0}, {3, 2}, kRed, nullptr, "box/cannon");
  platform::Node& canvas = addCanvas();
  auto& dim = addImage(canvas, {0, 0}, {1080, 1920}, Color::rgb(20, 20, 40).withAlpha(0.7f), "ui/overlay");
  platform::Node& screen = dim.node();
  screen.add<platform::UiLayer>();
  // Off the canvas centre: scaling must keep this pivot.
  screen.get<platform::UiRect>()->setAnchoredPosition({60, 120});
  auto addChild = [&](Vec2 at, Vec2 size, Color colour, const std::string& sprite) -> platform::UiImage& {
    platform::UiImage& img = addImage(screen, at, size, colour, sprite);
    return img;
  };
  addChild({0, 100}, {800, 900}, Color::rgb(120, 160, 220).withAlpha(0.85f), "ui/panel");
  addChild({-200, 300}, {184, 240}, platform::kWhite, "card/3");
  auto& badge = addChild({250, -500}, {300, 200}, Color::rgb(240, 200, 60).withAlpha(0.5f), "ui/panel");
  // Enough elements that the picture is drawn over several frames.
  for (int i = 0; i < 60; ++i)
    addChild({-390.0f + static_cast<float>(i % 10) * 60, -250.0f - static_cast<float>(i / 10) * 60}, {50, 50},
             Color::rgb(240, 200, 60), "ui/coin");
  platform::Node& label = world().createNode("Label", &screen);
  label.add<platform::UiRect>().setSizeDelta({600, 160});
  auto& text = label.add<platform::UiText>();
  text.setText("YOU WIN");
  text.setFontSize(90);
  text.setOutline(true);

  std::string error;
  auto direct = platform::sdl::OffscreenRenderer::create(kW, kH, "", &engine_->log(), &error);
  ASSERT_TRUE(direct) << error;
  direct->frameRenderer().setCaching(false);
  // Whole-size frames must match up to rounding. A shrunk picture samples the whole-size
  // elements where the direct way draws each at its size (texts at their own pixel size),
  // so there blocks of 10 x 10 pixels are compared by their mean: a picture two pixels
  // off or of another size differs by more.
  auto compare = [&](float scale, const char* when) {
    screen.setLocalScale({scale, scale, scale});
    for (int frame = 0; frame < 5; ++frame) {
      draw();
      direct->draw(*engine_);
    }
    EXPECT_EQ(target_->frameRenderer().lastStats().layerPictures, 1) << when;
    const int block = scale == 1 ? 1 : 10;
    int worst = 0;
    for (int y = 0; y + block <= kH; y += block)
      for (int x = 0; x + block <= kW; x += block) {
        float d[3] = {0, 0, 0};
        for (int j = 0; j < block; ++j)
          for (int i = 0; i < block; ++i) {
            const Color a = target_->pixel(x + i, y + j), b = direct->pixel(x + i, y + j);
            d[0] += a.r - b.r;
            d[1] += a.g - b.g;
            d[2] += a.b - b.b;
          }
        for (const float v : d) worst = std::max(worst, static_cast<int>(std::lround(std::abs(v) * 255 / (block * block))));
      }
    EXPECT_LE(worst, scale == 1 ? 4 : 36) << when;
  };
  compare(0.3f, "small");
  compare(0.8f, "growing");
  compare(1.0f, "whole");
  text.setText("YOU LOSE");
  compare(1.0f, "text changed");
  badge.setColor(Color::rgb(60, 200, 90).withAlpha(0.8f));
  label.get<platform::UiRect>()->setAnchoredPosition({0, -200});
  compare(1.0f, "colour and place changed");
}

TEST_F(RendererTest, APictureWithABaseColourShowsAsItsBaseTintedThatColour) {
  // "name#RRGGBB" is made from the base picture already drawn: drawn white it must look as
  // the base tinted that colour, whether the base was drawn before it or not.
  platform::Node& canvas = addCanvas();
  const Color blue = Color::rgb(0x34, 0x88, 0xE8);
  addImage(canvas, {-270, 0}, {500, 700}, platform::kWhite, "ui/panel#3488E8");
  addImage(canvas, {270, 0}, {500, 700}, blue, "ui/panel");
  addImage(canvas, {-270, 750}, {300, 300}, platform::kWhite, "box/gear#3488E8");
  addImage(canvas, {270, 750}, {300, 300}, blue, "box/gear");
  draw();
  int differ = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW / 2; ++x) differ += sdltest::colourDistance(target_->pixel(x, y), target_->pixel(x + kW / 2, y)) > 0.05f;
  EXPECT_EQ(differ, 0);
  EXPECT_GT(countPixels(*target_, 0, 0, kW / 2, kH, closeTo(blue, 0.1f)), 1000);
}

TEST_F(RendererTest, StretchesHangingFarOffTheScreenShowTheirOwnPart) {
  // Backdrop tiles many screens wide are stretched only where they are in view: the part
  // shown must be the part the whole stretch would show, mirrored or not, tinted (kept
  // copies) or opaque white (kept stretches). Cutting at the wrong end of a mirrored tile
  // shows other clouds and pebbles; tiles wholly off screen must not reach into it.
  struct Case {
    const char* what;
    Vec3 at;
    Vec2 size;
    bool flipX, flipY;
    Color colour;
    const char* image;
  };
  const Case cases[] = {
      {"off the left", {-18, 1, 2}, {40, 14}, false, false, Color::rgb(178, 222, 246), "sky"},
      {"off the left, mirrored", {-18, 1, 2}, {40, 14}, true, false, Color::rgb(178, 222, 246), "sky"},
      {"off the right, mirrored, white", {19, 0, 2}, {40, 14}, true, false, platform::kWhite, "sky"},
      {"off the top, upside down", {0, 12, 1}, {12, 30}, false, true, Color::rgb(120, 200, 90), "ground"},
      {"off both sides and the bottom", {0, -9, 1}, {60, 20}, true, false, platform::kWhite, "ground"},
  };
  std::string error;
  auto direct = platform::sdl::OffscreenRenderer::create(kW, kH, "", &engine_->log(), &error);
  ASSERT_TRUE(direct) << error;
  direct->frameRenderer().setCaching(false);
  addCamera();
  for (const Case& c : cases) {
    platform::Node& group = world().createNode(c.what);
    platform::Sprite& tile = addSprite("Tile", c.at, c.size, c.colour, &group, c.image);
    tile.flipX = c.flipX;
    tile.flipY = c.flipY;
    // Wholly off screen on every side.
    for (const Vec3 far : {Vec3{80, 0, 2}, Vec3{-80, 0, 2}, Vec3{0, 60, 2}, Vec3{0, -60, 2}})
      addSprite("Far", far, c.size, kRed, &group, c.image).flipX = c.flipX;
    for (int frame = 0; frame < 3; ++frame) {
      draw();
      direct->draw(*engine_);
    }
    int off = 0, worst = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const Color a = target_->pixel(x, y), b = direct->pixel(x, y);
        const int d = static_cast<int>(std::lround(
            std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) * 255));
        worst = std::max(worst, d);
        off += d > 4;
      }
    // Filtering at the cut differs by a fraction of a texel: a few edge pixels, a little.
    EXPECT_LT(off, kW * kH / 100) << c.what;
    EXPECT_LE(worst, 40) << c.what;
    world().destroy(group);
    engine_->frame(0);
  }
}

TEST_F(RendererTest, HalfTurnAboutYMirrorsChildrenAndTheirImage) {
  auto& cam = addCamera();
  platform::Node& side = world().createNode("EnemySide");
  side.setLocalEuler({0, 180, 0});
  // The missile box has its launcher noses on the right of its image (texture x > 186 of 240).
  addSprite("Box", {2, 0, 0}, {3, 2}, platform::kWhite, &side, "box/missile");
  draw();
  const Vec2 centre = cam.worldToScreen({-2, 0, 0}, {kW, kH});
  EXPECT_LT(centre.x, kW / 2.0f) << "the child at local +x is drawn on the left";
  // Where the middle nose's white body is in the unmirrored image (texture x 204 of 240,
  // 0.7 of the half width right of the centre) the mirrored one shows it on the left.
  const Vec2 leftEdge = cam.worldToScreen({-2 - 1.5f * 0.70f, 0, 0}, {kW, kH});
  const Vec2 rightEdge = cam.worldToScreen({-2 + 1.5f * 0.70f, 0, 0}, {kW, kH});
  const Color white = Color::rgb(255, 255, 255);
  EXPECT_TRUE(sdltest::near(at(leftEdge), white, 0.25f)) << "nose on the left";
  EXPECT_FALSE(sdltest::near(at(rightEdge), white, 0.25f)) << "no nose on the right";
}

TEST_F(RendererTest, UiImageFillsItsCanvasRectScaledToTheWindow) {
  platform::Node& canvas = addCanvas();
  addImage(canvas, {200, 300}, {100, 100}, kGreen);
  draw();
  // 270 x 480 is a quarter of the reference size: canvas (200, 300) is pixel (185, 165).
  EXPECT_TRUE(sdltest::near(at({185, 165}), kGreen));
  EXPECT_TRUE(sdltest::near(at({185 + 11, 165 + 11}), kGreen));
  EXPECT_FALSE(sdltest::near(at({185 + 14, 165}), kGreen)) << "the rect is 25 pixels wide";
  EXPECT_FALSE(sdltest::near(at({185, 165 - 14}), kGreen));
}

TEST_F(RendererTest, FillAmountsShowPartOfTheImage) {
  struct Case {
    platform::FillMethod method;
    platform::FillOrigin origin;
    Vec2 shown, hidden;  // canvas offsets from the image centre
  };
  const Case cases[] = {
      {platform::FillMethod::Horizontal, platform::FillOrigin::Left, {-100, 0}, {100, 0}},
      {platform::FillMethod::Horizontal, platform::FillOrigin::Right, {100, 0}, {-100, 0}},
      {platform::FillMethod::Vertical, platform::FillOrigin::Bottom, {0, -100}, {0, 100}},
      // A quarter of a clockwise pie from twelve o'clock covers the upper right.
      {platform::FillMethod::Radial360, platform::FillOrigin::Top, {100, 100}, {-100, 100}},
  };
  for (const Case& c : cases) {
    SetUp();
    platform::Node& canvas = addCanvas();
    auto& img = addImage(canvas, {0, 0}, {400, 400}, kGreen);
    img.setFillMethod(c.method);
    img.setFillOrigin(c.origin);
    img.setFillAmount(c.method == platform::FillMethod::Radial360 ? 0.25f : 0.5f);
    draw();
    auto toScreen = [](Vec2 canvasPoint) { return platform::canvasToScreen(canvasPoint, {kW, kH}); };
    EXPECT_TRUE(sdltest::near(at(toScreen(c.shown)), kGreen)) << static_cast<int>(c.method);
    EXPECT_FALSE(sdltest::near(at(toScreen(c.hidden)), kGreen)) << static_cast<int>(c.method);
  }
}

TEST_F(RendererTest, TextsDrawGlyphsInTheirRect) {
  for (const bool outline : {false, true}) {
    SetUp();
    platform::Node& canvas = addCanvas();
    platform::Node& n = world().createNode("Label", &canvas);
    auto& rect = n.add<platform::UiRect>();
    rect.setSizeDelta({600, 200});
    auto& text = n.add<platform::UiText>();
    text.setText("PLAY");
    text.setFontSize(160);
    text.setBold(true);
    text.setColor(platform::kWhite);
    text.setOutline(outline);
    draw();
    // The rect is 150 x 50 pixels around the centre; glyphs light some of it, none outside.
    const auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f; };
    EXPECT_GT(countPixels(*target_, 60, 215, 210, 265, white), 300) << "outline " << outline;
    EXPECT_EQ(countPixels(*target_, 0, 0, kW, 210, white), 0) << "outline " << outline;
    // The letters spread across the middle of the rect, both outer quarters of the word lit.
    EXPECT_GT(countPixels(*target_, 85, 215, 110, 265, white), 20) << "outline " << outline;
    EXPECT_GT(countPixels(*target_, 160, 215, 185, 265, white), 20) << "outline " << outline;
  }
}

TEST_F(RendererTest, ATextShrinksWithARectTooSmallForItAndVanishesWithAnEmptyOne) {
  platform::Node& canvas = addCanvas();
  platform::Node& n = world().createNode("Number", &canvas);
  auto& rect = n.add<platform::UiRect>();
  auto& text = n.add<platform::UiText>();
  text.setText("10");
  text.setFontSize(160);
  text.setBold(true);
  text.setColor(platform::kWhite);
  const auto white = [](Color c) { return c.r > 0.8f && c.g > 0.8f; };

  rect.setSizeDelta({80, 80});  // 20 x 20 pixels around the centre, far less than the glyphs
  draw();
  EXPECT_GT(countPixels(*target_, 125, 230, 145, 250, white), 0) << "the number still shows";
  const int all = countPixels(*target_, 0, 0, kW, kH, white);
  EXPECT_EQ(countPixels(*target_, 124, 229, 146, 251, white), all) << "and stays inside its rect";

  rect.setSizeDelta({0, 0});  // a card that has not grown in yet
  draw();
  EXPECT_EQ(countPixels(*target_, 0, 0, kW, kH, white), 0);
}

TEST_F(RendererTest, AnUnknownPictureDrawsAsAPlainBoxInItsColourWithOneWarning) {
  auto& cam = addCamera();
  addSprite("Typo", {0, 0, 0}, {2, 2}, kRed, nullptr, "box/no-such-picture");
  for (int i = 0; i < 3; ++i) draw();
  EXPECT_TRUE(sdltest::near(at(cam.worldToScreen({0, 0, 0}, {kW, kH})), kRed));
  EXPECT_FALSE(sdltest::near(at(cam.worldToScreen({0.97f, 0.97f, 0}, {kW, kH})), kRed)) << "rounded corner";
  int warnings = 0;
  for (const auto& line : engine_->log().captured())
    warnings += line.level == platform::LogLevel::Warning && line.text.find("\"box/no-such-picture\"") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST(TextRendererTest, TextWithoutLineBreaksStaysOnOneLine) {
  std::string error;
  auto target = platform::sdl::OffscreenRenderer::create(64, 64, "", nullptr, &error);
  ASSERT_TRUE(target) << error;
  auto& text = target->frameRenderer().text();
  if (!text.hasFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
  for (const int px : {12, 25, 40, 90})
    for (const bool outline : {false, true}) {
      const auto& one = text.get("PLAY", px, true, 0, outline);
      EXPECT_GT(one.width, one.height * 2) << px << " px, outline " << outline;
      const auto& two = text.get("PLAY\nNOW", px, true, 0, outline);
      EXPECT_GT(two.height, one.height * 3 / 2) << "a line break starts a second line";
    }
}

TEST(TextRendererTest, AMissingFontLogsOnceAndFallsBackToBuiltInGlyphs) {
  platform::Log log;
  std::string error;
  auto target = platform::sdl::OffscreenRenderer::create(64, 64, "/nonexistent/font.ttf", &log, &error);
  ASSERT_TRUE(target) << error;
  auto& text = target->frameRenderer().text();
  EXPECT_FALSE(text.hasFont());
  const auto& a = text.get("SCORE 12", 16, true);
  const auto& b = text.get("level 3!", 24, false);
  EXPECT_NE(a.fill, nullptr);
  EXPECT_NE(b.fill, nullptr);
  EXPECT_GT(a.width, a.height) << "a line of glyphs is wider than tall";
  EXPECT_EQ(log.captured().size(), 1u);
  EXPECT_TRUE(log.contains("Font /nonexistent/font.ttf not found; texts use built-in glyphs."));
}

}  // namespace
