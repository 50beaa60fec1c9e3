// The real battle scene through the renderer and the window: the towers come out in their
// side's colours on their side of the screen, the card board is drawn, and a click on a
// card's screen position plays that card.
#include "game_fixture.h"
#include "pixel_helpers.h"

#include "platform/sdl/game_window.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "scenes/battle_layout.h"
#include "scenes/palette.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace {

using platform::Color;
using platform::Vec2;
namespace palette = scenes::palette;

constexpr int kBattleShotW = 540, kBattleShotH = 960;

// Where a canvas element's rect centre is in window pixels.
Vec2 screenCentreOf(const platform::Node& node, Vec2 screen) {
  const auto* rect = node.get<platform::UiRect>();
  const auto corners = rect->worldCorners();
  const Vec2 centre = (Vec2(corners[0]) + Vec2(corners[2])) * 0.5f;
  return platform::canvasToScreen(centre, screen);
}

class BattleRenderTest : public game::testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    engine().setScreenSize({kBattleShotW, kBattleShotH});
  }
};

TEST_F(BattleRenderTest, TowersInTheirSideColoursOnTheirSideAndTheCardBoardDrawn) {
  loadBattle(3);
  runFor(4.0);  // both towers built, the first card set laid out
  std::string error;
  auto target = platform::sdl::OffscreenRenderer::create(kBattleShotW, kBattleShotH, "", &engine().log(), &error);
  ASSERT_TRUE(target) << error;
  target->draw(engine());

  // Floor bodies are tinted with the side colour; count such pixels in each half above
  // the card panel.
  const int panelTop = static_cast<int>(platform::canvasToScreen(
      scenes::layout::kCardPanelCentre + Vec2(0, scenes::layout::kCardPanelSize.y / 2), {kBattleShotW, kBattleShotH}).y);
  const auto player = sdltest::closeTo(palette::kPlayer, 0.15f);
  const auto enemy = sdltest::closeTo(palette::kEnemy, 0.15f);
  const int playerLeft = sdltest::countPixels(*target, 0, 0, kBattleShotW / 2, panelTop, player);
  const int playerRight = sdltest::countPixels(*target, kBattleShotW / 2, 0, kBattleShotW, panelTop, player);
  const int enemyLeft = sdltest::countPixels(*target, 0, 0, kBattleShotW / 2, panelTop, enemy);
  const int enemyRight = sdltest::countPixels(*target, kBattleShotW / 2, 0, kBattleShotW, panelTop, enemy);
  EXPECT_GT(playerLeft, 1500);
  EXPECT_GT(enemyRight, 1500);
  // The health bar at the top spans both halves; the towers decide the balance.
  EXPECT_GT(playerLeft, 3 * playerRight);
  EXPECT_GT(enemyRight, 3 * enemyLeft);

  // The board: the panel's colour inside its left edge, and every card drawn as a light
  // face on it.
  const Vec2 panelEdge = platform::canvasToScreen(
      scenes::layout::kCardPanelCentre - Vec2(scenes::layout::kCardPanelSize.x / 2 - 20, 0), {kBattleShotW, kBattleShotH});
  EXPECT_TRUE(sdltest::near(target->pixel(static_cast<int>(panelEdge.x), static_cast<int>(panelEdge.y)),
                            palette::kPanel, 0.25f));
  auto* board = game::CardGenerator::Instance.get();
  ASSERT_NE(board, nullptr);
  ASSERT_FALSE(board->cardButtons.empty());
  for (const auto& ref : board->cardButtons) {
    const auto* button = ref.get();
    ASSERT_NE(button, nullptr);
    const auto corners = button->node().get<platform::UiRect>()->worldCorners();
    // A point a fifth in from the card's left edge, at mid height: the face, not the number.
    const Vec2 p = platform::canvasToScreen(
        {corners[0].x + (corners[1].x - corners[0].x) * 0.2f, (corners[0].y + corners[2].y) * 0.5f}, {kBattleShotW, kBattleShotH});
    const Color c = target->pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    // Cards that wait for their turn are drawn half transparent, still well above the panel.
    EXPECT_GT(c.r + c.g + c.b, 1.0f) << "card face at " << p.x << ", " << p.y;
  }
}

TEST_F(BattleRenderTest, AClickOnACardsScreenPositionPlaysThatCard) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  platform::sdl::WindowSettings settings;
  settings.width = kBattleShotW;
  settings.height = kBattleShotH;
  settings.hidden = true;
  settings.vsync = false;
  std::string error;
  auto window = platform::sdl::GameWindow::open(settings, &log(), &error);
  ASSERT_TRUE(window) << error;
  int w = 0, h = 0;
  window->drawableSize(w, h);
  const Vec2 screen{static_cast<float>(w), static_cast<float>(h)};
  engine().setScreenSize(screen);

  loadBattle(3);
  platform::sdl::WindowHooks hooks;
  // Frames go through the window (its events, the engine frame and a draw) until the
  // player may play.
  // The player's turn proper: the spinning arrow's dial (which shields the board while it
  // turns) is gone, and the player's cards take taps.
  auto playable = [] {
    auto* board = game::CardGenerator::Instance.get();
    if (!board || !game::GameManagement::UserTurn) return platform::Ref<platform::UiButton>();
    for (const auto& b : board->cardButtons)
      if (b.get() && b.get()->acceptsTaps()) return b;
    return platform::Ref<platform::UiButton>();
  };
  // Headless frames up to there (drawing each one would only slow the test down), then a
  // few through the window so that the cards settle where they are laid out.
  runUntil([&] { return playable().get() && !world().find("ArrowDial"); }, 90);
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(window->step(engine(), hooks, 1.0 / 120.0));
  const platform::Ref<platform::UiButton> chosen = playable();
  ASSERT_TRUE(chosen.get()) << "the player's turn never came";

  auto* board = game::CardGenerator::Instance.get();
  const size_t before = board->cardButtons.size();
  const Vec2 at = screenCentreOf(chosen.get()->node(), screen);
  log().clearCapture();

  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.state = SDL_PRESSED;
  click.button.x = static_cast<int>(at.x);
  click.button.y = static_cast<int>(at.y);
  SDL_PushEvent(&click);
  // A card takes a press when it is let go (a long one is a hold that plays nothing).
  SDL_Event release = click;
  release.type = SDL_MOUSEBUTTONUP;
  release.button.state = SDL_RELEASED;
  SDL_PushEvent(&release);
  ASSERT_TRUE(window->step(engine(), hooks, 1.0 / 120.0));

  EXPECT_FALSE(game::GameManagement::UserTurn);
  const auto& lines = log().captured();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const platform::LogLine& l) {
    return l.text.rfind("PowerCheck called. IsPlayer: True", 0) == 0;
  }));
  EXPECT_TRUE(logged("IDs match. Executing PowerCheck logic..."));
  EXPECT_EQ(board->cardButtons.size(), before - 1);
  for (const auto& b : board->cardButtons) EXPECT_FALSE(b == chosen) << "the clicked card left the board";
}

}  // namespace
