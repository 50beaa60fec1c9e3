// Keeps the page's files so the game starts without a connection after its first visit.
//
// One cache per build, named by a digest of the build's files (written in at build time), so a
// new build never mixes its files with an older one's: a new service worker fills its own
// cache and then waits; the page offers to restart into it (see the shell's update note) and
// otherwise the new build starts on the next launch, once no tab of the old one is open. Only
// then are older caches deleted.
'use strict';
const CACHE = 'stackfire-@PAGE_DIGEST@';
const FILES = [@PAGE_FILES@];

self.addEventListener('install', function (event) {
  // Straight from the server, past the browser's own HTTP cache: the files of this build.
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (name) { return new Request(name, { cache: 'reload' }); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('stackfire-') === 0 && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page asks for the waiting build when the player chooses to restart into it.
self.addEventListener('message', function (event) {
  if (event.data === 'start-new-build') self.skipWaiting();
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  let name = url.pathname.slice(scope.pathname.length);
  if (name === '' && request.mode === 'navigate') name = 'stackfire.html';
  if (FILES.indexOf(name) < 0) return;
  // The page's address carries its switches (?scene=...): the same page file serves them all.
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(name).then(function (kept) { return kept || fetch(request); });
  }));
});
