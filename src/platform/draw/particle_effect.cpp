/*
 * Spawns, ages and moves particles on the CPU. play() turns emission on, and simulate() turns
 * elapsed time into whole counts for emit(), which appends to the particle list; size and colour
 * are worked out from age when asked for. An effect that emits nothing and has nothing alive
 * pauses its own frame step until play() resumes it. Every random value comes from one generator,
 * so the order of the draws in emit() is part of what a seed produces.
 */
#include "platform/draw/particle_effect.h"

#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

#include <algorithm>
#include <cmath>

namespace platform {

void ParticleEffect::setSeed(uint64_t seed) {
  random_.reseed(seed);
  seeded_ = true;
}

void ParticleEffect::onCreate() {
  // An effect seeded beforehand takes nothing from the shared generator. Any other uses up one
  // value, so creation order decides which seed each effect gets.
  if (Random* looks = world().context().effectsRandom; !seeded_ && looks) setSeed(looks->next());
}

void ParticleEffect::onEnable() {
  if (settings.playOnAwake) play();
}

void ParticleEffect::onDisable() {
  stop(true);
}

void ParticleEffect::play() {
  // Lets a one-cycle effect restart once its emission has ended, even while its old particles are
  // still alive.
  if (playing_ && emitting_) return;
  pauseFrameStep(false);
  playing_ = true;
  emitting_ = true;
  cycleTime_ = 0;
  pending_ = 0;
  emit(settings.burstCount);
}

void ParticleEffect::stop(bool clearParticles) {
  playing_ = false;
  emitting_ = false;
  if (clearParticles) particles_.clear();
}

void ParticleEffect::emit(int count) {
  if (count <= 0) return;
  const Node& n = node();
  const Vec3 origin = n.position();
  const float scale = settings.scaleWithNode ? std::abs(n.lossyScale().x) : 1.0f;
  Vec3 axis = n.transformDirection(settings.direction);
  // A zero vector cannot be normalised; the NaN would spread into every velocity.
  if (glm::length(axis) < 1e-6f) axis = {0, 1, 0};
  axis = glm::normalize(axis);
  // Spread turns the direction within the drawing plane (about z).
  const float half = settings.spreadDegrees * 0.5f;
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
    Particle p;
    // The floor keeps lifeShare() from dividing by zero.
    p.lifetime = std::max(0.001f, random_.range(settings.lifetime.x, settings.lifetime.y));
    const float speed = random_.range(settings.startSpeed.x, settings.startSpeed.y) * scale;
    p.startSize = random_.range(settings.startSize.x, settings.startSize.y) * scale;
    const float angle = glm::radians(random_.range(-half, half));
    const float c = std::cos(angle), s = std::sin(angle);
    const Vec3 dir{axis.x * c - axis.y * s, axis.x * s + axis.y * c, axis.z};
    // The square root spreads starts evenly over the disc: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    const float r = settings.emitRadius * scale * std::sqrt(random_.unit());
    const float theta = random_.range(0.0f, 6.2831853f);
    p.position = origin + Vec3(r * std::cos(theta), r * std::sin(theta), 0);
    p.velocity = dir * speed;
    particles_.push_back(p);
  }
}

namespace {
float lifeShare(const Particle& p) { return std::clamp(p.age / p.lifetime, 0.0f, 1.0f); }
}  // namespace

float ParticleEffect::sizeOf(const Particle& p) const {
  return p.startSize * (settings.startSizeScale + (settings.endSizeScale - settings.startSizeScale) * lifeShare(p));
}

Color ParticleEffect::colorOf(const Particle& p) const {
  return Color::lerp(settings.startColor, settings.endColor, lifeShare(p));
}

void ParticleEffect::simulate(float dt) {
  if (dt < 0) dt = 0;
  // Age and move what is alive, then emit: a particle is born at the emitter's position.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= settings.gravity * dt;
    // Clamped so that strong drag in a long frame stops a particle instead of reversing it: drag 5
    // over 0.5 s would give -1.5.
    if (settings.drag > 0) p.velocity *= std::max(0.0f, 1.0f - settings.drag * dt);
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    const float duration = std::max(settings.duration, 0.001f);
    float remaining = dt;
    // A long frame may cross cycle ends; each cycle starts with its burst.
    while (remaining > 0 && emitting_) {
      const float step = std::min(remaining, duration - cycleTime_);
      // The fraction carries over: 20 per second at 1/120 s owes about 0.17 a frame, so one
      // particle appears roughly every sixth frame.
      pending_ += settings.ratePerSecond * step;
      const int whole = static_cast<int>(pending_);
      pending_ -= static_cast<float>(whole);
      emit(whole);
      cycleTime_ += step;
      remaining -= step;
      // The tolerance absorbs rounding in the summed steps.
      if (cycleTime_ >= duration - 1e-6f) {
        if (settings.looping) {
          cycleTime_ = 0;
          emit(settings.burstCount);
        } else {
          emitting_ = false;
        }
      }
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
  // Idle until the next play(): a scene holds many effects, few of them playing at a time.
  if (!emitting_ && particles_.empty()) pauseFrameStep(true);
}

}  // namespace platform
