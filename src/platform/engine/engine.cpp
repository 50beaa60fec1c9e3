/*
 * Wires one world to its tween, physics, input and audio subsystems, steps them from frame() and
 * swaps scenes. The world is built before the subsystems constructed from it and torn down ahead
 * of them, because destroying nodes still calls into the tween runner. loadScene() only records an
 * index, which frame() acts on as its last step, while loadSceneNow() builds immediately. Frames
 * and scene loads open a World::Scope, so that current() finds this engine from game code.
 */
#include "platform/engine/engine.h"

#include "platform/core/statics.h"

#include "platform/audio/audio_output.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tween_runner.h"
#include "platform/ui/ui_input.h"

#include <fmt/format.h>

namespace platform {

Engine* Engine::current() {
  World* world = World::current();
  return world ? world->enginePtr() : nullptr;
}

// Members initialise in the order the header declares them, so log_ exists before services_ takes
// it. Without an effects seed, the XOR with a non-zero constant makes the two generators' seeds
// differ.
Engine::Engine(EngineConfig config)
    : random_(config.seed),
      effectsRandom_(config.effectsSeed.value_or(config.seed ^ 0x5DEECE66DULL)),
      services_(Services::headless(config.services, log_)),
      screenSize_(config.screenSize),
      audio_(config.audioOutput ? std::move(config.audioOutput) : makeSilentAudioOutput()) {
  world_ = std::make_unique<World>(this);
  // What the platform's components need, handed to them through the world.
  WorldContext& context = world_->context();
  context.screenSize = screenSize_;
  context.safeInsets = config.safeInsets;
  context.effectsRandom = &effectsRandom_;
  context.audio = audio_.get();
  // The pointer is already null while the destructor tears the world down, so messages logged then
  // are stamped 0.
  log_.setTimeSource([this] { return world_ ? world_->clock().time() : 0.0; });
  tweens_ = std::make_unique<TweenRunner>(*world_);
  physics_ = std::make_unique<PhysicsWorld>(*world_);
  input_ = std::make_unique<UiInput>(*world_);
  world_->addDestroyListener([this](NodeId id) { tweens_->onNodeDestroyed(id); });
}

Engine::~Engine() {
  // Destroy steps run while every subsystem still exists.
  world_.reset();
  input_.reset();
  physics_.reset();
  tweens_.reset();
}

void Engine::registerScene(int index, std::string name, SceneBuilder builder) {
  // Keeps each index unique: registering it again replaces the earlier scene.
  std::erase_if(scenes_, [index](const SceneEntry& s) { return s.index == index; });
  scenes_.push_back({index, std::move(name), std::move(builder)});
}

std::optional<int> Engine::sceneIndex(const std::string& name) const {
  for (const auto& s : scenes_)
    if (s.name == name) return s.index;
  return std::nullopt;
}

// A later call in the same frame overwrites an earlier one.
void Engine::loadScene(int index) { pendingScene_ = index; }

void Engine::loadSceneNow(int index) { performSceneLoad(index); }

void Engine::performSceneLoad(int index) {
  const SceneEntry* entry = nullptr;
  for (const auto& s : scenes_)
    if (s.index == index) entry = &s;
  // Checked before anything is destroyed, so an unknown index leaves the running scene intact.
  if (!entry) {
    log_.error(fmt::format("Scene {} is not in the build list.", index));
    return;
  }
  const World::Scope scope(*world_);
  world_->destroyScene();
  world_->statics().resetScene();
  tweens_->clear();
  physics_->clear();
  // Set before the event is raised, so listeners and the builder already see the new scene.
  activeScene_ = index;
  ++sceneLoads_;
  sceneBuilding_.raise(index);
  world_->beginBatch();
  entry->builder(*world_);
  world_->endBatch();
}

void Engine::frame(double realSeconds) {
  const World::Scope scope(*world_);
  world_->beginFrame(realSeconds);
  Clock& clock = world_->clock();

  input_->dispatch(screenSize_);

  // Frames of 1/120 s are shorter than a step, so some run none; 0.1 s of game time takes about
  // five.
  while (clock.physicsStepDue()) {
    clock.advancePhysics();
    world_->runPhysicsSteps(static_cast<float>(Clock::kPhysicsStep));
    physics_->step(static_cast<float>(Clock::kPhysicsStep));
  }

  world_->runStarts();
  world_->runFrameSteps(clock.frameTime());

  world_->scheduler().advance();
  tweens_->advance(clock.frameTime());
  // Voices run on the clock too, so a clip ends after its length of game time.
  audio_->advance(clock.frameTime());

  world_->flushDestroyed();
  if (pendingScene_) {
    const int next = *pendingScene_;
    // Cleared before the load, so a loadScene() call made by the builder survives until the end of
    // the next frame.
    pendingScene_.reset();
    performSceneLoad(next);
  }
}

bool Engine::runFor(double seconds, double frameTime, const std::function<bool()>& stop) {
  // The stop condition reads this engine's game too.
  const World::Scope scope(*world_);
  const Ticks end = clock().after(seconds);
  while (!clock().reached(end)) {
    frame(frameTime);
    // Tested before the quit flag, so a frame that triggers both returns true; false means either
    // time ran out or a quit was requested.
    if (stop && stop()) return true;
    if (quitRequested_) return false;
  }
  return false;
}

}  // namespace platform
