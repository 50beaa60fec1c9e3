// What the engine's background workers (sound samples, pictures drawn ahead) share: whether
// the build has threads at all, and a worker's place behind the frames.
#pragma once

namespace platform {

// False in a browser build without threads: work meant for a worker is then done where it is
// asked for, or not ahead of time.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

// Gives the calling thread the lowest priority, where the system allows it: a worker gets only
// what the frames leave over, so a frame never waits for it.
void lowerThisThreadsPriority();

}  // namespace platform
