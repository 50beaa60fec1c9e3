// The platform's components take the screen size, the effects generator, the audio output
// and the physics world from their world's context, which the engine fills; a bare world
// with a context filled by hand gets the same service, and one without it falls back.
#include "platform/audio/recording_audio_output.h"
#include "platform/audio/sound_source.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/draw/particle_effect.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

std::vector<Vec3> sparks(ParticleEffect& fx) {
  fx.settings.burstCount = 6;
  fx.settings.startSpeed = {1, 5};
  fx.settings.spreadDegrees = 180;
  fx.play();
  fx.simulate(0.1f);
  std::vector<Vec3> out;
  for (const auto& p : fx.particles()) out.push_back(p.position);
  return out;
}

TEST(WorldContext, ComponentsUseWhatTheContextHands) {
  Random looks(77);
  RecordingAudioOutput audio;  // outlives the world, as the engine's does
  World world;
  WorldContext& context = world.context();
  context.screenSize = Vec2{540, 960};
  context.effectsRandom = &looks;
  context.audio = &audio;

  auto& canvas = world.createNode("canvas").add<Canvas>();
  EXPECT_EQ(canvas.screenSize(), Vec2(540, 960));

  auto& fx = world.createNode("fx").add<ParticleEffect>();
  World other;
  auto& same = other.createNode("fx").add<ParticleEffect>();
  same.setSeed(Random(77).next());
  EXPECT_EQ(sparks(fx), sparks(same)) << "seeded from the context's effects generator";

  auto& source = world.createNode("speaker").add<SoundSource>();
  source.clip = makeClip({"beep", 100, std::vector<float>(100, 0.0f)});
  source.play();
  EXPECT_EQ(audio.count("beep"), 1);
  EXPECT_TRUE(source.isPlaying());
}

TEST(WorldContext, ABareWorldFallsBack) {
  World world;
  auto& canvas = world.createNode("canvas").add<Canvas>();
  EXPECT_EQ(canvas.screenSize(), Vec2(0, 0)) << "laid out at the reference size";
  auto& source = world.createNode("speaker").add<SoundSource>();
  source.clip = makeClip({"beep", 100, std::vector<float>(100, 0.0f)});
  source.play();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(PhysicsWorld::of(world), nullptr);
}

TEST(WorldContext, APhysicsWorldStandsInForTheOneBeforeIt) {
  World world;
  auto first = std::make_unique<PhysicsWorld>(world);
  auto second = std::make_unique<PhysicsWorld>(world);
  EXPECT_EQ(PhysicsWorld::of(world), second.get());
  second.reset();
  EXPECT_EQ(PhysicsWorld::of(world), first.get());
  // Outliving its world (the engine lets the world go first) must not touch the dead world.
  auto orphan = std::make_unique<World>();
  auto physics = std::make_unique<PhysicsWorld>(*orphan);
  orphan.reset();
  physics.reset();
}

TEST(WorldContext, TheEngineFillsIt) {
  Engine engine;
  const WorldContext& context = engine.world().context();
  EXPECT_EQ(context.effectsRandom, &engine.effectsRandom());
  EXPECT_EQ(context.audio, &engine.audio());
  EXPECT_EQ(context.physics, &engine.physics());
  ASSERT_TRUE(context.screenSize);
  EXPECT_EQ(*context.screenSize, engine.screenSize());
  engine.setScreenSize({800, 600});
  EXPECT_EQ(*context.screenSize, Vec2(800, 600));
}

}  // namespace
}  // namespace platform
