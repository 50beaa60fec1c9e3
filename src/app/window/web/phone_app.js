// Runs in the page before the game starts: what makes the page a phone app. The screen edges a
// notch and a home bar cover (measured from the page's CSS for the game's layout), the offline
// copy kept by the service worker and its update note, storage the browser keeps, and the
// fullscreen button.
(function () {
  'use strict';
  if (typeof window === 'undefined' || typeof document === 'undefined') return;

  // The browser knows the insets only as CSS (env(safe-area-inset-*)): a hidden element padded
  // by them reads them back, in CSS pixels, whenever the screen may have turned or changed.
  const probe = document.getElementById('safe-area-probe');
  function measureInsets() {
    if (!probe) return;
    const style = window.getComputedStyle(probe);
    const sides = ['paddingTop', 'paddingRight', 'paddingBottom', 'paddingLeft'];
    const insets = [];
    for (let i = 0; i < sides.length; i++) insets.push(parseFloat(style[sides[i]]) || 0);
    const before = Module.safeInsets ? Module.safeInsets.join(',') : '';
    Module.safeInsets = insets;  // read every frame by the game (platform/sdl/page_safe_insets.cpp)
    if (insets.join(',') !== before) console.log('Safe insets (top, right, bottom, left): ' + insets.join(', ') + ' px');
  }
  measureInsets();
  window.addEventListener('resize', measureInsets);
  window.addEventListener('orientationchange', measureInsets);
  Module.measureSafeInsets = measureInsets;

  // --- offline: the service worker keeps this build's files (service_worker.js) ----------------
  const update = document.getElementById('update-note');
  function offerUpdate(waiting) {
    if (!update || !waiting) return;
    update.hidden = false;
    document.getElementById('update-restart').onclick = function () {
      update.hidden = true;
      waiting.postMessage('start-new-build');
    };
    document.getElementById('update-later').onclick = function () { update.hidden = true; };
  }
  if ('serviceWorker' in navigator && window.isSecureContext) {
    // A controller that changes after the page had one is the new build the player chose.
    let hadController = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (hadController) window.location.reload();
      hadController = true;
    });
    const register = function () {
      navigator.serviceWorker.register('service-worker.js').then(function (registration) {
        console.log('Service worker registered; the page starts offline after this visit');
        // A build found waiting (installed on an earlier visit), installing already (the
        // registration itself looks for one) or arriving later is offered once it is
        // installed, and only when an older one runs this page: the first install has
        // nothing to replace.
        const watch = function (worker) {
          if (!worker) return;
          const ready = function () {
            if (worker.state === 'installed' && navigator.serviceWorker.controller) offerUpdate(worker);
          };
          ready();
          worker.addEventListener('statechange', ready);
        };
        watch(registration.waiting);
        watch(registration.installing);
        registration.addEventListener('updatefound', function () { watch(registration.installing); });
        // The browser looks for a new build on its own only now and then (a registration that
        // exists already is not looked at again by register): at every start, and when the
        // app comes back after an hour away, the page asks.
        let lastLook = 0;
        const look = function () {
          if (!navigator.serviceWorker.controller || Date.now() - lastLook < 3600000) return;
          lastLook = Date.now();
          registration.update().catch(function (e) { console.log('No new build looked for (' + e + ')'); });
        };
        // Not while the page's own files still stream from the worker: an update asked for
        // then waited until the worker next stopped.
        setTimeout(look, 5000);
        document.addEventListener('visibilitychange', function () {
          if (document.visibilityState === 'visible') look();
        });
      }, function (e) {
        console.warn('No offline copy (the service worker did not register: ' + e + ')');
      });
    };
    // After the page's own downloads, which the worker's copy would otherwise compete with.
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register);
  } else {
    console.warn('No offline copy: this browser or address has no service workers (they need https or localhost)');
  }

  // --- storage the browser keeps: asked at the first tap, where a browser that asks the
  // player asks in answer to what the player did ------------------------------------------------
  let storageAsked = false;
  function askToKeepStorage() {
    if (storageAsked) return;
    storageAsked = true;
    if (!navigator.storage || !navigator.storage.persist) {
      console.log('Persistent storage: this browser cannot be asked; progress may be cleared when space runs low');
      return;
    }
    navigator.storage.persisted().then(function (kept) {
      return kept || navigator.storage.persist();
    }).then(function (kept) {
      console.log(kept ? 'Persistent storage: granted, progress is kept'
                       : 'Persistent storage: not granted; the browser may clear progress when space runs low');
    }, function (e) {
      console.warn('Persistent storage: asking failed (' + e + ')');
    });
  }
  window.addEventListener('pointerup', askToKeepStorage, true);
  window.addEventListener('keydown', askToKeepStorage, true);

  // --- fullscreen: a button on the home screen, where the game leaves its top left corner free;
  // hidden where the browser has no fullscreen for the page --------------------------------------
  const fullscreen = document.getElementById('fullscreen');
  const root = document.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  const enabled = document.fullscreenEnabled || document.webkitFullscreenEnabled;
  let onHome = false;
  function fullscreenElement() { return document.fullscreenElement || document.webkitFullscreenElement; }
  function showFullscreenButton() {
    if (!fullscreen) return;
    fullscreen.hidden = !(request && enabled && onHome);
    const on = !!fullscreenElement();
    fullscreen.setAttribute('aria-pressed', on ? 'true' : 'false');
    fullscreen.title = on ? 'Leave full screen' : 'Full screen';
    fullscreen.setAttribute('aria-label', fullscreen.title);
  }
  if (fullscreen) {
    fullscreen.addEventListener('click', function () {
      if (fullscreenElement()) {
        (document.exitFullscreen || document.webkitExitFullscreen).call(document);
        return;
      }
      const asked = request.call(root);
      if (asked && asked.catch) asked.catch(function (e) { console.warn('Full screen refused: ' + e); });
    });
    document.addEventListener('fullscreenchange', showFullscreenButton);
    document.addEventListener('webkitfullscreenchange', showFullscreenButton);
  }
  // The game says which screen it builds (app/window/window_driver.cpp).
  Module.onSceneShown = function (isHome) {
    onHome = !!isHome;
    showFullscreenButton();
  };
})();
