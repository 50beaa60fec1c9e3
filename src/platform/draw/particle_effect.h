// A small CPU particle emitter. Particles live in world space: once emitted they do not
// follow the node. Each effect draws from its own random sequence, seeded at creation from
// the world's effects generator (WorldContext; a fixed seed without one, or setSeed), so a
// match replays its effects exactly.
//
// A play cycle lasts settings.duration seconds: `burstCount` particles at its start, then
// `ratePerSecond` spread over it; a looping effect starts the next cycle at once. play()
// on a playing effect changes nothing; stop() ends the emission and lets live particles
// finish (stop(true) clears them too). isPlaying() is true from play() until stop(), or,
// for a one-cycle effect, until its cycle has ended and its last particle died.
// Deactivating the node clears the particles; reactivation replays a playOnAwake effect.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

#include <string>
#include <vector>

namespace platform {

struct ParticleSettings {
  float duration = 1;  // seconds per cycle
  bool looping = false;
  bool playOnAwake = false;
  float ratePerSecond = 20;
  int burstCount = 0;
  Vec2 lifetime{0.5f, 1.0f};    // seconds, drawn from [x, y] per particle
  Vec2 startSpeed{1.0f, 2.0f};  // world units per second
  Vec2 startSize{0.2f, 0.3f};   // world units
  // Emission direction in the node's local space, and the full width of the cone around it.
  Vec3 direction{0, 1, 0};
  float spreadDegrees = 30;
  float emitRadius = 0;  // particles start within this distance of the node
  float gravity = 0;     // world units / s² towards -y
  float drag = 0;        // share of speed lost per second
  float startSizeScale = 1;  // size multiplier at birth ...
  float endSizeScale = 0;    // ... and at death, linear in between
  Color startColor = kWhite;
  Color endColor = kWhite.withAlpha(0);
  int maxParticles = 256;
  // Sizes, speeds and the radius follow the node's world scale (its x).
  bool scaleWithNode = true;
  std::string image = "soft_dot";  // the image library's built-in glow
  std::string material{};
  int sortingOrder = 0;
};

struct Particle {
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  float age = 0;
  float lifetime = 1;
  float startSize = 0.2f;
  // The current size and colour follow from the age (ParticleEffect::sizeOf, colorOf): only
  // a drawn frame needs them, and a headless match steps many more particles than it draws.
};

class ParticleEffect : public Component {
 public:
  ParticleSettings settings;

  void play();
  void stop(bool clearParticles = false);
  void clear() { particles_.clear(); }
  [[nodiscard]] bool isPlaying() const { return playing_; }
  [[nodiscard]] bool isEmitting() const { return emitting_; }
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
  [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
  // A particle's size and colour at its age, between the settings' start and end.
  [[nodiscard]] float sizeOf(const Particle& p) const;
  [[nodiscard]] Color colorOf(const Particle& p) const;
  // Seconds into the current cycle.
  [[nodiscard]] float cycleTime() const { return cycleTime_; }

  // Replaces the seed (before play, for a repeatable look).
  void setSeed(uint64_t seed);
  // One step of the simulation; the frame step calls it with the frame time.
  void simulate(float dt);

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onFrame(float dt) override { simulate(dt); }

 private:
  void emit(int count);

  std::vector<Particle> particles_;
  Random random_{0x5eed};
  bool seeded_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float pending_ = 0;  // fractional particles owed by the rate
};

}  // namespace platform
