// Which tab of the game keeps the stored progress. One tab at a time writes the stored folder:
// the first one open. Another tab plays on what it read, keeps its progress in memory (the
// store asks for Module.storeLockHeld, as a second desktop game finds the store's lock taken)
// and says so on the page; it never copies its folder back, which would put its stale copy
// over the first tab's progress.
//
// The browser's lock service decides where there is one. Pages not served from a secure origin
// (a LAN address) have none: there a lease in IndexedDB decides, a record naming the owning tab
// and until when its claim holds, renewed while the tab lives, taken over only once it has
// lapsed, and checked again before every copy back.
// (The build's JavaScript optimiser is old: no arrow functions or destructuring here.)
var stackfireStoreOwner = (function () {
  'use strict';
  const LEASE_DB = 'stackfire-store-owner';
  const RENEW_MS = 3000;
  const VISIBLE_LEASE_MS = 10000;
  // A hidden tab's timers may fire only once a minute: its claim must outlast that.
  const HIDDEN_LEASE_MS = 150000;
  const me = Date.now().toString(36) + '-' + Math.random().toString(36).slice(2);
  // The page this tab showed before (a reload, the next address): its claim is this tab's to
  // take over at once, as its let-go on leaving may not have reached IndexedDB. The tab's
  // session storage survives its reloads and belongs to no other tab (a duplicated tab gets a
  // copy: it takes the lease over, and the first tab sees the loss at its next check).
  const TAB_KEY = 'stackfire-store-owner';
  let previous = null;
  try {
    previous = sessionStorage.getItem(TAB_KEY);
    sessionStorage.setItem(TAB_KEY, me);
  } catch (e) {
    // No session storage (a sandboxed frame): a reload waits for the lapse like any tab.
  }
  let usesLease = false;
  let held = true;
  let noticeShown = false;
  let closing = false;

  // Runs `change(lease, leases)` in one read-write transaction (IndexedDB runs those one at a
  // time, so two tabs never both see a free lease); `done` gets what `change` returned, or
  // null when IndexedDB could not be used.
  function withLease(change, done) {
    let open;
    try {
      open = indexedDB.open(LEASE_DB, 1);
    } catch (e) {
      done(null);
      return;
    }
    open.onupgradeneeded = function () { open.result.createObjectStore('lease'); };
    open.onerror = function () { done(null); };
    open.onsuccess = function () {
      const db = open.result;
      let result = null;
      let tx;
      try {
        tx = db.transaction('lease', 'readwrite');
      } catch (e) {
        db.close();
        done(null);
        return;
      }
      const leases = tx.objectStore('lease');
      const read = leases.get('store');
      read.onsuccess = function () { result = change(read.result, leases); };
      tx.oncomplete = function () {
        db.close();
        done(result);
      };
      tx.onabort = function () {
        db.close();
        done(null);
      };
    };
  }

  function claim(done) {
    withLease(function (lease, leases) {
      const now = Date.now();
      if (lease && lease.owner !== me && lease.owner !== previous && lease.until > now) return false;
      leases.put({ owner: me, until: now + (document.hidden ? HIDDEN_LEASE_MS : VISIBLE_LEASE_MS) }, 'store');
      return true;
    }, function (ok) {
      // Without IndexedDB there is no stored folder either: nothing for two tabs to spoil.
      done(ok !== false);
    });
  }

  function release() {
    withLease(function (lease, leases) {
      if (lease && lease.owner === me) leases.delete('store');
      return true;
    }, function () {});
  }

  function showNotice() {
    if (noticeShown || typeof document === 'undefined') return;
    noticeShown = true;
    const text = 'Stackfire is open in another tab: what you play here is not saved. ' +
      'Play in the first tab, or close it and reload this one.';
    console.warn(text);
    const notice = document.createElement('div');
    notice.id = 'store-notice';
    notice.setAttribute('role', 'status');
    notice.textContent = text + ' (Tap to hide.)';
    notice.style.cssText = 'position:fixed;left:8px;right:8px;top:calc(8px + env(safe-area-inset-top));' +
      'z-index:10;padding:10px 14px;border-radius:8px;background:rgba(16,21,34,0.92);color:#f0c060;' +
      'font:16px/1.35 sans-serif;text-align:center;box-shadow:0 2px 8px rgba(0,0,0,0.5)';
    notice.addEventListener('click', function () { notice.remove(); });
    document.body.appendChild(notice);
  }

  function lost() {
    held = false;
    Module.storeLockHeld = false;
    showNotice();
  }

  return {
    // Calls `done(held)` once this tab knows whether it keeps the store.
    decide: function (done) {
      if (navigator.locks && navigator.locks.request) {
        navigator.locks.request('stackfire-store', { ifAvailable: true }, function (lock) {
          held = !!lock;
          if (!held) showNotice();
          done(held);
          // Held for the page's life.
          return lock ? new Promise(function () {}) : undefined;
        });
        return;
      }
      usesLease = true;
      claim(function (ok) {
        held = ok;
        if (!held) {
          showNotice();
        } else {
          const renew = setInterval(function () {
            claim(function (still) {
              if (!still) {
                clearInterval(renew);
                lost();
              }
            });
          }, RENEW_MS);
          // Going hidden claims the longer lease at once; closing lets the next tab have it.
          document.addEventListener('visibilitychange', function () { if (held) claim(function () {}); });
          window.addEventListener('pagehide', function () {
            closing = true;
            if (held) release();
          });
        }
        done(held);
      });
    },
    // Calls `done(held)` just before a copy back: a lease may have lapsed while the tab slept
    // and been taken by another tab.
    confirm: function (done) {
      // A closing tab copies back what it has and lets the lease go; it claims nothing more.
      if (!held || !usesLease || closing) {
        done(held);
        return;
      }
      claim(function (ok) {
        if (!ok) lost();
        done(ok);
      });
    },
  };
})();
