// The composition root of the engine layer: one world with its clock and scheduler, the
// tween runner, the physics world, UI input, audio, services and the scene list, and the
// frame that drives them all in a fixed order (docs/architecture.md):
//   1. input: queued taps press buttons
//   2. physics: fixed 0.02 s steps until physics time catches up with game time
//   3. start steps of components created before this frame, then every frame step
//   4. routines and due delayed calls, then tweens and their completions
//   5. end of frame: destruction takes effect, then a requested scene load
// The same frame runs in the window and headless; only the frame time differs.
#pragma once

#include "platform/audio/audio_output.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/draw/image_library.h"
#include "platform/services/services.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class TweenRunner;
class PhysicsWorld;
class UiInput;

struct EngineConfig {
  uint64_t seed = 1;
  // Seed of the effects generator; by default derived from `seed`. Only looks depend on it.
  std::optional<uint64_t> effectsSeed;
  ServicesConfig services;
  Vec2 screenSize{1080, 1920};  // window pixels; the headless screen has the canvas size
  ScreenInsets safeInsets;      // window pixels the screen's notch and home bar cover
  // Replaces the silent audio output (the window passes a real one).
  std::unique_ptr<AudioOutput> audioOutput;
};

// Builds a scene's content into the world.
using SceneBuilder = std::function<void(World& world)>;

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  [[nodiscard]] World& world() { return *world_; }
  [[nodiscard]] Clock& clock() { return world_->clock(); }
  [[nodiscard]] Scheduler& scheduler() { return world_->scheduler(); }
  [[nodiscard]] Log& log() { return log_; }
  [[nodiscard]] Random& random() { return random_; }
  // Randomness that only changes how things look (particles), kept apart so that adding an
  // effect to a template does not change how a match with the same seed plays.
  [[nodiscard]] Random& effectsRandom() { return effectsRandom_; }
  [[nodiscard]] TweenRunner& tweens() { return *tweens_; }
  [[nodiscard]] PhysicsWorld& physics() { return *physics_; }
  [[nodiscard]] UiInput& input() { return *input_; }
  [[nodiscard]] AudioOutput& audio() { return *audio_; }
  [[nodiscard]] Services& services() { return services_; }
  [[nodiscard]] KeyValueStore& store() { return *services_.store; }
  // The pictures sprites and UI images name; the content registers them at start-up.
  [[nodiscard]] ImageLibrary& images() { return images_; }

  [[nodiscard]] Vec2 screenSize() const { return screenSize_; }
  void setScreenSize(Vec2 size) {
    screenSize_ = size;
    world_->context().screenSize = size;
  }
  // The edges of the screen the interface keeps clear of (a phone's notch, its home bar).
  [[nodiscard]] ScreenInsets safeInsets() const { return world_->context().safeInsets; }
  void setSafeInsets(ScreenInsets insets) { world_->context().safeInsets = insets; }

  // --- scenes ---
  void registerScene(int index, std::string name, SceneBuilder builder);
  // Loads at the end of the current frame: every non-persistent node is destroyed (its
  // routines, delayed calls and tweens end with it), then the scene is built.
  void loadScene(int index);
  // Loads at once; for the first scene, outside any frame.
  void loadSceneNow(int index);
  [[nodiscard]] int activeScene() const { return activeScene_; }
  [[nodiscard]] std::optional<int> sceneIndex(const std::string& name) const;
  [[nodiscard]] int sceneLoads() const { return sceneLoads_; }
  // Raised with the scene's index as a load begins to build it, once the old scene is gone:
  // what the new scene will draw from the generator and the clock starts from here.
  [[nodiscard]] Event<int>& sceneBuilding() { return sceneBuilding_; }

  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  [[nodiscard]] int targetFrameRate() const { return targetFrameRate_; }

  // --- the frame ---
  void frame(double realSeconds);
  // Headless: fixed frames of `frameTime` until `seconds` of game time have passed or
  // `stop` says so. Returns true when stopped by `stop`.
  bool runFor(double seconds, double frameTime = 1.0 / 120.0, const std::function<bool()>& stop = {});

  void requestQuit() { quitRequested_ = true; }
  [[nodiscard]] bool quitRequested() const { return quitRequested_; }

  // The engine of the world current on this thread (World::current): the one whose frame
  // or scene load is running, else the newest made on this thread. For the game's static
  // helpers that have no component to ask.
  static Engine* current();

 private:
  struct SceneEntry {
    int index;
    std::string name;
    SceneBuilder builder;
  };
  void performSceneLoad(int index);

  Log log_;
  ImageLibrary images_{&log_};
  Random random_;
  Random effectsRandom_;
  Services services_;
  Vec2 screenSize_;
  std::unique_ptr<AudioOutput> audio_;
  std::unique_ptr<World> world_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<UiInput> input_;
  std::vector<SceneEntry> scenes_;
  Event<int> sceneBuilding_;
  std::optional<int> pendingScene_;
  int activeScene_ = -1;
  int sceneLoads_ = 0;
  int targetFrameRate_ = 60;
  bool quitRequested_ = false;
};

}  // namespace platform
