// What the platform's own components need from whoever runs the world: the screen size and
// the screen's covered edges (a canvas fits itself to them), the looks-only random generator (particles), the audio output
// (sound sources) and the physics world (bodies and colliders). The engine fills it for its
// world; a bare World, as tests build one, leaves it empty and those components fall back
// (a canvas keeps its reference size, a particle effect its own seed, sound stays silent,
// physics data stays inert). This keeps the component modules free of the engine.
#pragma once

#include "platform/core/math.h"
#include "platform/core/screen_insets.h"

#include <optional>

namespace platform {

class AudioOutput;
class PhysicsWorld;
class Random;

struct WorldContext {
  std::optional<Vec2> screenSize;  // window pixels; the headless screen has the canvas size
  ScreenInsets safeInsets;         // window pixels of screenSize that a notch or a home bar covers
  Random* effectsRandom = nullptr;
  AudioOutput* audio = nullptr;
  PhysicsWorld* physics = nullptr;  // set by the PhysicsWorld built for this world
};

}  // namespace platform
