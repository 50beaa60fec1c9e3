// Runs in the page before the game starts: the stored folder, the page's address switches and
// the audio unlock on phones.
(function () {
  'use strict';
  // Under node (headless runs of the same build) the command line is the program's own.
  if (typeof window === 'undefined') return;
  const STORE_DIR = '/persist';
  const params = new URLSearchParams(window.location.search);

  // Only these game options may come from the address; each takes a value unless marked.
  const allowed = { scene: true, level: true, seed: true, speed: true, player: true, autoplay: false };
  const args = [];
  // (The build's JavaScript optimiser predates destructuring: plain loops only.)
  params.forEach(function (value, key) {
    if (!Object.prototype.hasOwnProperty.call(allowed, key)) return;
    if (allowed[key]) {
      if (/^[A-Za-z0-9_.-]{1,32}$/.test(value)) args.push('--' + key, value);
    } else if (value !== '0') {
      args.push('--' + key);
    }
  });
  Module.arguments = args;

  // ?resolution=F holds the drawing at F (0 < F <= 1) of the device's pixels, for measuring one
  // step of the ladder the page otherwise moves along by itself (platform/sdl/drawing_scale).
  const pinnedFraction = Number(params.get('resolution'));
  if (pinnedFraction > 0 && pinnedFraction <= 1) Module['pinnedDrawingFraction'] = pinnedFraction;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    // SDL reads its hints from the environment: ?renderer=software draws without WebGL.
    if (params.get('renderer') === 'software' || !Module.hasWebGL) ENV.SDL_RENDER_DRIVER = 'software';
    ENV.XDG_DATA_HOME = STORE_DIR;
    // A shared replay plays on a memory store: the player's stored folder stays closed.
    if (Module.sharedReplay) return;
    FS.mkdir(STORE_DIR);
    try {
      FS.mount(IDBFS, {}, STORE_DIR);
    } catch (e) {
      console.error('Browser storage unavailable (' + e + '); progress lasts until the page closes');
      return;
    }
    // One tab at a time saves (store_owner.js).
    addRunDependency('store-lock');
    stackfireStoreOwner.decide(function (held) {
      Module.storeLockHeld = held;
      removeRunDependency('store-lock');
    });
    addRunDependency('stored-files');
    FS.syncfs(true, function (err) {
      if (err) console.error('Reading browser storage failed: ' + err + '; starting from what is there');
      else console.log('Browser storage loaded');
      removeRunDependency('stored-files');
    });
  });

  // Copies the stored folder to IndexedDB, one copy at a time; a failed copy is retried.
  let busy = false;
  let again = false;
  // A tab that does not keep the store never copies back: its folder is a stale copy.
  Module.persist = function () {
    if (Module.storeLockHeld === false) return;
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    stackfireStoreOwner.confirm(function (held) {
      if (!held) {
        busy = false;
        return;
      }
      copyBack();
    });
  };
  function copyBack() {
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) {
        console.error('Saving to browser storage failed: ' + err + '; retrying in 2 s');
        setTimeout(Module.persist, 2000);
      } else {
        console.log('Progress saved to browser storage');
        if (Module.onPersisted) Module.onPersisted();
      }
      if (again) {
        again = false;
        Module.persist();
      }
    });
  }

  // Browsers start sound only after a gesture; a touch start does not count as one in every
  // browser, and the mouse event after a touch is suppressed: resume on the events that count.
  function resumeAudio() {
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, true);
  });
})();
