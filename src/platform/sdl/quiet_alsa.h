// Keeps the ALSA library's own error chatter off the terminal. Where the audio library
// reaches the sound card through ALSA and there is no card, ALSA prints a dozen lines of its
// configuration search to stderr before the audio output reports one clear line of its own.
//
// Implements: a silent ALSA error handler, installed only when SDL was built with its ALSA
// driver and the ALSA library is present (looked up at run time, so no build needs its
// headers). Lacks: anything for other audio back ends, which do not print on their own.
#pragma once

namespace platform::sdl {

// Call before the audio subsystem starts; later calls do nothing. Returns whether the
// handler is in place.
bool quietAlsaErrors();

}  // namespace platform::sdl
