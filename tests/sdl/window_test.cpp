// The window under SDL's dummy video driver: scripted clicks become button presses at the
// button's screen position, Escape reaches the back action, and a minimised window holds
// the game clock and the audio until it is restored.
#include "platform/audio/audio_output.h"
#include "platform/core/world.h"
#include "platform/engine/engine.h"
#include "platform/sdl/game_window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_input.h"
#include "platform/ui/ui_rect.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using platform::Vec2;

// Input here takes the real route: tests push events onto SDL's queue and the next step picks them
// up and runs a frame. The engine is made before the window, which is given its log, and outlives
// it at teardown.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CTest sets these; a direct run of the test binary should not open real windows either.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine_ = std::make_unique<platform::Engine>();
    platform::sdl::WindowSettings settings;
    settings.width = 540;
    settings.height = 960;
    settings.hidden = true;
    settings.vsync = false;
    std::string error;
    window_ = platform::sdl::GameWindow::open(settings, &engine_->log(), &error);
    ASSERT_TRUE(window_) << error;
    int w = 0, h = 0;
    window_->drawableSize(w, h);
    // The engine gets the drawable size in pixels, not the requested one, since the two can differ
    // on high-density displays. Canvas positions are scaled by it, so it has to be set before
    // clicks are aimed.
    engine_->setScreenSize({static_cast<float>(w), static_cast<float>(h)});
  }
  void TearDown() override {
    window_.reset();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  platform::UiButton& addButton(const std::string& name, Vec2 at, Vec2 size) {
    platform::World& world = engine_->world();
    // The first button creates the canvas and later ones share it. The world owns the node;
    // canvas_ only remembers it.
    if (!canvas_) {
      canvas_ = &world.createNode("Canvas");
      canvas_->add<platform::Canvas>();
    }
    platform::Node& n = world.createNode(name, canvas_);
    auto& rect = n.add<platform::UiRect>();
    rect.setSizeDelta(size);
    // The position counts from the canvas centre with y upwards, while window pixels count from
    // the top left with y downwards. At half scale, y -400 becomes 480 + 200 = 680.
    rect.setAnchoredPosition(at);
    n.add<platform::UiImage>();
    return n.add<platform::UiButton>();
  }

  static void pushClick(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // Zero is an ordinary mouse. SDL marks mouse events it makes up from touches with
    // SDL_TOUCH_MOUSEID instead.
    e.button.which = 0;
    e.button.state = SDL_PRESSED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }

  static void pushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  }

  // A fixed 1/120 s instead of measured time keeps the clock checks exact, and it is well below
  // the 0.1 s at which a frame's time is clamped.
  bool step() { return window_->step(*engine_, hooks_, 1.0 / 120.0); }

  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::sdl::GameWindow> window_;
  platform::sdl::WindowHooks hooks_;
  platform::Node* canvas_ = nullptr;
};

TEST_F(WindowTest, AClickOnAButtonsScreenPositionPressesIt) {
  auto& play = addButton("Play", {0, -400}, {300, 120});
  auto& other = addButton("Other", {0, 400}, {300, 120});
  // 540 x 960 is half the reference size: canvas (0, -400) is window pixel (270, 680).
  pushClick(270, 680);
  ASSERT_TRUE(step());
  EXPECT_EQ(play.pressCount(), 1);
  EXPECT_EQ(other.pressCount(), 0);
  pushClick(270 + 60, 680);  // still inside (the button is 150 pixels wide)
  pushClick(270, 480);        // the empty middle
  // Both clicks wait in the queue and one step delivers them. Play spans x 195 to 345, so 330 hits
  // it; the click in the middle hits neither button but still counts as a tap, which makes three.
  ASSERT_TRUE(step());
  EXPECT_EQ(play.pressCount(), 2);
  EXPECT_EQ(other.pressCount(), 0);
  EXPECT_EQ(engine_->input().tapsDelivered(), 3);
}

TEST_F(WindowTest, EscapeCallsTheBackActionAndClosingEndsTheLoop) {
  int backs = 0;
  hooks_.onBack = [&backs] { ++backs; };
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  ASSERT_TRUE(step());
  EXPECT_EQ(backs, 1);

  bool closed = false;
  hooks_.onClose = [&closed] { closed = true; };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The quit event must be queued before run, because nothing else in this test asks the loop to
  // stop.
  EXPECT_EQ(window_->run(*engine_, hooks_), 0);
  EXPECT_TRUE(closed);
}

TEST_F(WindowTest, AMinimisedWindowHoldsTheClockAndTheAudio) {
  ASSERT_TRUE(step());
  // The step before this has moved the clock off zero, so the comparison is with a running game,
  // not one that never started. Two steps follow the minimising to show that the hold lasts beyond
  // the step that receives the event.
  const double before = engine_->clock().time();
  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  ASSERT_TRUE(step());
  ASSERT_TRUE(step());
  EXPECT_TRUE(window_->paused());
  EXPECT_TRUE(engine_->audio().paused());
  EXPECT_DOUBLE_EQ(engine_->clock().time(), before);

  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  // One step both handles the restore and moves the clock, so events are dealt with before the
  // frame's time is added.
  ASSERT_TRUE(step());
  EXPECT_FALSE(window_->paused());
  EXPECT_FALSE(engine_->audio().paused());
  EXPECT_GT(engine_->clock().time(), before);
}

// A window to watch in passes no tap on, and a game with its own fixed frames is advanced
// through the hook instead of one frame of real time.
TEST_F(WindowTest, AWatchOnlyWindowPassesNoTapsAndTheAdvanceHookRunsTheGame) {
  platform::sdl::WindowSettings settings;
  settings.hidden = true;
  settings.vsync = false;
  settings.watchOnly = true;
  // Closing the fixture's window first keeps the two from existing together; plain assignment
  // would open the new one before destroying the old.
  window_.reset();
  window_ = platform::sdl::GameWindow::open(settings, &engine_->log());
  ASSERT_TRUE(window_);
  auto& play = addButton("Play", {0, -400}, {300, 120});
  double advanced = 0;
  hooks_.advance = [this, &advanced](double seconds) {
    advanced += seconds;
    // The hook deliberately advances the game by a different amount than it is given. Had the
    // window also run its own frame, the clock would read 1/240 + 1/120 instead of 1/240.
    engine_->frame(1.0 / 240.0);
  };
  pushClick(270, 680);
  ASSERT_TRUE(step());
  EXPECT_EQ(play.pressCount(), 0);
  EXPECT_EQ(engine_->input().tapsDelivered(), 0);
  EXPECT_DOUBLE_EQ(advanced, 1.0 / 120.0);
  EXPECT_DOUBLE_EQ(engine_->clock().time(), 1.0 / 240.0);
}

TEST(WindowFramesTest, AFrameLimitClosesTheWindowAfterThatManyPresentedFrames) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  platform::Engine engine;
  platform::sdl::WindowSettings settings;
  settings.hidden = true;
  settings.maxFrames = 3;
  std::string error;
  auto window = platform::sdl::GameWindow::open(settings, &engine.log(), &error);
  ASSERT_TRUE(window) << error;
  int closed = 0;
  platform::sdl::WindowHooks hooks;
  hooks.onClose = [&closed] { ++closed; };
  // No quit event is sent: the third presented frame ends the loop, which still calls onClose,
  // once. The engine's frame count matches because each presented frame ran one game frame.
  EXPECT_EQ(window->run(engine, hooks), 0);
  EXPECT_EQ(window->presentedFrames(), 3);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(engine.clock().frameCount(), 3);
}

TEST_F(WindowTest, ALongStallCountsAsTheClampedFrameTime) {
  // The clock starts at zero, so after this single step it shows just what was counted: 0.1 of the
  // 3 seconds. The rest is dropped, not made up in later frames of this step.
  ASSERT_TRUE(window_->step(*engine_, hooks_, 3.0));
  EXPECT_NEAR(engine_->clock().time(), 0.1, 1e-9);
}

}  // namespace
