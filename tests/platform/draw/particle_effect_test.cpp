// The particle emitter: repeatable from a seed, and play / stop behave as the game expects.
#include "platform/draw/particle_effect.h"

#include "platform/core/world.h"
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// Drives particle effects by small fixed time steps and checks how many particles live, where they
// are and when playing ends. The fixture's effect() puts a configured, seeded emitter in a world
// of its own, and run() then ages it by calling simulate() directly, with no frames involved. Two
// tests go another way: one lets a whole engine run the effect to see where its seed comes from,
// the other steps the world's frames to see an idle effect wake up. Lifetimes and durations are
// picked so that each check falls clearly between two events, such as the end of emission and the
// last death.
class ParticleEffectTest : public ::testing::Test {
 protected:
  ParticleEffect& effect(uint64_t seed, ParticleSettings settings = {}) {
    Node& n = world.createNode("fx");
    auto& fx = n.add<ParticleEffect>();
    fx.settings = settings;
    // Replaces whatever seed the effect got when it was added, and must come before play(), whose
    // burst already draws particles.
    fx.setSeed(seed);
    return fx;
  }
  static void run(ParticleEffect& fx, float seconds, float dt = 1.0f / 60) {
    // The small margin absorbs rounding in the summed t: 0.5 s in steps of 0.05 must give 10
    // steps, not an eleventh.
    for (float t = 0; t < seconds - 1e-6f; t += dt) fx.simulate(dt);
  }
  static ParticleSettings spray() {
    ParticleSettings s;
    s.ratePerSecond = 30;
    s.burstCount = 5;
    // Lifetime and speed are ranges, so that a different seed has something to show.
    s.lifetime = {0.5f, 1.5f};
    s.startSpeed = {1, 3};
    s.spreadDegrees = 90;
    s.gravity = 9.8f;
    s.looping = true;
    return s;
  }
  World world;
};

TEST_F(ParticleEffectTest, TheSameSeedGivesTheSameParticlesAndAnotherSeedDoesNot) {
  auto& a = effect(42, spray());
  auto& b = effect(42, spray());
  auto& c = effect(43, spray());
  for (auto* fx : {&a, &b, &c}) {
    fx->play();
    run(*fx, 0.75f);
  }
  // Must be an assertion that stops the test, since the loop below indexes b with a's count.
  ASSERT_EQ(a.particleCount(), b.particleCount());
  ASSERT_GT(a.particleCount(), 10);
  bool differs = a.particleCount() != c.particleCount();
  for (int i = 0; i < a.particleCount(); ++i) {
    const auto& p = a.particles()[static_cast<size_t>(i)];
    const auto& q = b.particles()[static_cast<size_t>(i)];
    EXPECT_EQ(p.position, q.position);
    EXPECT_EQ(p.lifetime, q.lifetime);
    // Reading c at i stays in range: differs is still false only when c has as many particles as
    // a.
    if (!differs && p.position != c.particles()[static_cast<size_t>(i)].position) differs = true;
  }
  EXPECT_TRUE(differs);
}

// Without setSeed, an effect takes its seed from the engine's random when it is created:
// the same match seed replays the same effects.
std::vector<Vec3> sparksOfAMatch(uint64_t seed) {
  EngineConfig config;
  config.seed = seed;
  Engine engine(std::move(config));
  auto& fx = engine.world().createNode("sparks").add<ParticleEffect>();
  fx.settings.burstCount = 6;
  fx.settings.startSpeed = {1, 5};
  fx.settings.spreadDegrees = 180;
  fx.play();
  // No setSeed here, so the positions depend on the match seed alone.
  engine.runFor(0.25);
  std::vector<Vec3> positions;
  for (const auto& p : fx.particles()) positions.push_back(p.position);
  return positions;
}

TEST_F(ParticleEffectTest, EffectsAreSeededFromTheEngine) {
  EXPECT_EQ(sparksOfAMatch(5), sparksOfAMatch(5));
  EXPECT_NE(sparksOfAMatch(5), sparksOfAMatch(6));
}

TEST_F(ParticleEffectTest, BurstAndRateEmitTheirCounts) {
  ParticleSettings s;
  s.burstCount = 8;
  s.ratePerSecond = 20;
  // Longer than the run, so no death disturbs the counts: 8 from the burst plus 20 per second for
  // 0.5 s.
  s.lifetime = {10, 10};
  s.duration = 5;
  auto& fx = effect(1, s);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 0);
  fx.play();
  EXPECT_EQ(fx.particleCount(), 8);  // the burst comes with play()
  run(fx, 0.5f, 0.05f);
  EXPECT_EQ(fx.particleCount(), 8 + 10);
  fx.play();  // already playing: no second burst, no restart
  EXPECT_EQ(fx.particleCount(), 18);
}

TEST_F(ParticleEffectTest, StopEndsEmissionAndLetsParticlesDieOut) {
  ParticleSettings s = spray();
  s.lifetime = {1, 1};
  auto& fx = effect(7, s);
  fx.play();
  run(fx, 0.5f);
  const int alive = fx.particleCount();
  fx.stop();
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_FALSE(fx.isEmitting());
  run(fx, 0.25f);
  // The oldest particles are 0.75 s old here, short of their 1 s life.
  EXPECT_EQ(fx.particleCount(), alive);  // none new, none dead yet
  run(fx, 1.0f);
  EXPECT_EQ(fx.particleCount(), 0);

  fx.play();
  run(fx, 0.2f);
  // With true the living particles go at once, instead of dying out as above.
  fx.stop(true);
  EXPECT_EQ(fx.particleCount(), 0);
}

TEST_F(ParticleEffectTest, AOneCycleEffectStopsPlayingWhenItsLastParticleDies) {
  ParticleSettings s;
  s.duration = 0.5f;
  s.burstCount = 3;
  s.ratePerSecond = 0;
  s.lifetime = {0.8f, 0.8f};
  auto& fx = effect(3, s);
  fx.play();
  // 0.6 s lies past the 0.5 s of emission but before the burst dies at 0.8 s; the next 0.3 s pass
  // that too.
  run(fx, 0.6f);
  EXPECT_FALSE(fx.isEmitting());
  EXPECT_TRUE(fx.isPlaying());  // its burst is still in the air
  run(fx, 0.3f);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.isPlaying());
  fx.play();  // a finished effect plays again from the start
  EXPECT_EQ(fx.particleCount(), 3);
}

TEST_F(ParticleEffectTest, ALoopingEffectBurstsEveryCycle) {
  ParticleSettings s;
  s.duration = 0.25f;
  s.looping = true;
  s.burstCount = 4;
  s.ratePerSecond = 0;
  s.lifetime = {10, 10};
  auto& fx = effect(5, s);
  fx.play();
  // Cycles end at 0.25, 0.5, 0.75 and 1.0 s, the last one exactly on the final step.
  run(fx, 1.0f, 0.05f);
  EXPECT_EQ(fx.particleCount(), 4 * 5);  // the start plus four cycle ends
  EXPECT_TRUE(fx.isPlaying());
}

TEST_F(ParticleEffectTest, ParticlesStayInTheWorldWhenTheEmitterMoves) {
  ParticleSettings s;
  s.burstCount = 1;
  s.ratePerSecond = 0;
  s.startSpeed = {0, 0};
  s.lifetime = {5, 5};
  auto& fx = effect(9, s);
  fx.node().setPosition({3, 4, 0});
  fx.play();
  // The burst was placed during play(), so this later move must not drag it along.
  fx.node().setPosition({-10, 0, 0});
  run(fx, 0.5f);
  EXPECT_EQ(fx.particles()[0].position, Vec3(3, 4, 0));
}

TEST_F(ParticleEffectTest, GravityAndShrinkingApplyOverLife) {
  ParticleSettings s;
  s.burstCount = 1;
  s.ratePerSecond = 0;
  s.startSpeed = {0, 0};
  s.startSize = {1, 1};
  s.lifetime = {2, 2};
  s.gravity = 10;
  s.startColor = kWhite;
  s.endColor = kWhite.withAlpha(0);
  auto& fx = effect(11, s);
  fx.play();
  // One second is half the 2 s life, hence half the size and half the alpha below.
  run(fx, 1.0f, 0.01f);
  const Particle& p = fx.particles()[0];
  EXPECT_NEAR(p.velocity.y, -10, 1e-3f);
  EXPECT_LT(p.position.y, -4.5f);  // about -g t² / 2
  EXPECT_NEAR(fx.sizeOf(p), 0.5f, 1e-3f);
  EXPECT_NEAR(fx.colorOf(p).a, 0.5f, 1e-3f);
}

TEST_F(ParticleEffectTest, PlayOnAwakeAndDeactivation) {
  Node& n = world.createNode("smoke");
  // Inactive while the settings are filled in, so that activation finds playOnAwake already set.
  n.setActive(false);
  auto& fx = n.add<ParticleEffect>();
  fx.settings.playOnAwake = true;
  fx.settings.looping = true;
  fx.settings.burstCount = 2;
  EXPECT_FALSE(fx.isPlaying());
  n.setActive(true);
  EXPECT_TRUE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 2);
  n.setActive(false);
  EXPECT_FALSE(fx.isPlaying());
  EXPECT_EQ(fx.particleCount(), 0);
}

// Through the world's frame steps: an idle effect costs no step, play() brings it back, and
// once its last particle has died it rests again.
TEST_F(ParticleEffectTest, AnIdleEffectRestsUntilItPlaysAgain) {
  ParticleSettings s;
  s.duration = 0.2f;
  s.burstCount = 2;
  s.ratePerSecond = 0;
  s.lifetime = {0.3f, 0.3f};
  auto& fx = effect(5, s);
  const auto frames = [this](int n) {
    for (int i = 0; i < n; ++i) {
      world.beginFrame(0.05);
      world.runStarts();
      world.runFrameSteps(0.05f);
    }
  };
  // Idle frames first, so that play() has to wake an effect already at rest.
  frames(3);
  fx.play();
  EXPECT_EQ(fx.particleCount(), 2);
  // 0.25 s in all: past the 0.2 s duration, within the 0.3 s lifetime. Three more frames reach 0.4
  // s.
  frames(5);
  EXPECT_TRUE(fx.isPlaying()) << "the frames age the burst while it lives";
  EXPECT_FALSE(fx.isEmitting());
  frames(3);
  EXPECT_EQ(fx.particleCount(), 0);
  EXPECT_FALSE(fx.isPlaying());
  fx.play();
  frames(2);
  EXPECT_EQ(fx.particleCount(), 2);
  EXPECT_NEAR(fx.particles()[0].age, 0.1f, 1e-5f) << "played again, its frames run again";
}

}  // namespace
}  // namespace platform
