// The test program under node sees the environment it was started with (ctest sets the SDL
// drivers there), as a native test would.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof process === 'object' && process.env) {
    for (var key in process.env) ENV[key] = process.env[key];
  }
});
