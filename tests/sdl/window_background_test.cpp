// The window's going to the background and coming back, under SDL's dummy video driver:
// minimising, hiding and losing the focus each count, and the hook hears only changes.
#include "platform/engine/engine.h"
#include "platform/sdl/game_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Events go straight to handleEvent instead of through SDL's queue, so each send has taken full
// effect when it returns. The hook appends every value it gets to heard_, and comparing the whole
// list catches repeated calls as well as missing ones.
class WindowBackgroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver already chosen in the environment. SDL reads these
    // variables when it starts a subsystem, so they have to be set before the window opens.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::sdl::WindowSettings settings;
    settings.hidden = true;
    settings.vsync = false;
    std::string error;
    window_ = platform::sdl::GameWindow::open(settings, &engine_.log(), &error);
    ASSERT_TRUE(window_) << error;
    hooks_.onBackground = [this](bool away) { heard_.push_back(away); };
  }
  void TearDown() override {
    // SDL's event queue belongs to the process, not to the window. Flushing after the window has
    // closed also drops whatever closing it queued, so nothing leaks into the next test.
    window_.reset();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void send(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    window_->handleEvent(engine_, hooks_, e);
  }

  platform::Engine engine_;
  std::unique_ptr<platform::sdl::GameWindow> window_;
  platform::sdl::WindowHooks hooks_;
  std::vector<bool> heard_;
};

TEST_F(WindowBackgroundTest, EachWayOfLeavingCountsOnceUntilTheWindowIsBackInFront) {
  struct Case {
    const char* name;
    std::vector<Uint8> leave;
    std::vector<Uint8> back;
  };
  const std::vector<Case> cases = {
      {"focus lost", {SDL_WINDOWEVENT_FOCUS_LOST}, {SDL_WINDOWEVENT_FOCUS_GAINED}},
      {"minimised", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED},
       {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}},
      {"hidden", {SDL_WINDOWEVENT_HIDDEN}, {SDL_WINDOWEVENT_SHOWN}},
  };
  // All cases share one window, so each must end in front again: if it stayed away, the next leave
  // would be no change and heard_ would stay empty.
  for (const Case& c : cases) {
    heard_.clear();
    for (Uint8 e : c.leave) send(e);
    EXPECT_EQ(heard_, std::vector<bool>{true}) << c.name;
    EXPECT_TRUE(window_->inBackground()) << c.name;
    for (Uint8 e : c.back) send(e);
    EXPECT_EQ(heard_, (std::vector<bool>{true, false})) << c.name;
  }
}

TEST_F(WindowBackgroundTest, ARestoredWindowWithoutTheFocusIsStillAway) {
  send(SDL_WINDOWEVENT_FOCUS_LOST);
  send(SDL_WINDOWEVENT_MINIMIZED);
  send(SDL_WINDOWEVENT_RESTORED);
  // Two events took the window away, but undoing the minimising alone must not report a return;
  // only the focus event below adds the false.
  EXPECT_EQ(heard_, std::vector<bool>{true});
  send(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(heard_, (std::vector<bool>{true, false}));
}

TEST_F(WindowBackgroundTest, AReminderShownWhileAwayLeavesTheTitleWhenTheWindowIsBack) {
  send(SDL_WINDOWEVENT_FOCUS_LOST);
  window_->showReminder("Your tower is waiting", "Come back");
  EXPECT_EQ(std::string(SDL_GetWindowTitle(window_->window())), "Stackfire - Your tower is waiting: Come back");
  send(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(window_->window())), "Stackfire");
}

}  // namespace
