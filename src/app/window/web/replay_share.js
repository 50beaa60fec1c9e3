// Runs in the page before the game starts, after pre.js: shared replays. An address whose
// fragment holds "#replay=..." plays that replay; so does a replay file dropped on the page or
// picked in the share panel (kept for the reload in sessionStorage). Such a page plays on a
// memory store and never opens the player's stored folder. SHARE (Module.stackfireShare)
// offers the link to the system's share sheet, else copies it, and always shows it here; a
// link too long for an address is saved as a file instead.
(function () {
  'use strict';
  if (typeof window === 'undefined') return;
  const FILE_KEY = 'stackfire-replay-file';
  const FILE_PATH = '/shared-replay.json';
  const OPEN_FILE = '#replay-file';
  const LARGEST_FILE = 4 << 20;  // no replay file is near this

  function plainAddress() {
    return window.location.origin + window.location.pathname;
  }

  const hash = window.location.hash;
  let fileText = null;
  if (hash.indexOf('#replay=') === 0) {
    Module.arguments.push('--replay-link', hash, '--memory-store');
    Module.sharedReplay = true;
  } else if (hash === OPEN_FILE) {
    try {
      fileText = window.sessionStorage.getItem(FILE_KEY);
    } catch (e) {
      fileText = null;
    }
    if (fileText !== null) {
      Module.arguments.push('--replay', FILE_PATH, '--memory-store');
      Module.sharedReplay = true;
    }
  }
  if (fileText !== null) {
    Module.preRun = Module.preRun || [];
    Module.preRun.push(function () { FS.writeFile(FILE_PATH, fileText); });
  }

  // Another replay pasted into the address bar of this tab: the page starts again on it.
  window.addEventListener('hashchange', function () {
    if (window.location.hash.indexOf('#replay=') === 0) window.location.reload();
  });

  Module.stackfireOpenPlainPage = function () {
    try {
      window.sessionStorage.removeItem(FILE_KEY);
    } catch (e) {
      // Nothing was kept.
    }
    window.location.replace(plainAddress());
  };

  // A link or file that holds no playable replay: the loading screen says so (showProblem is
  // the page's own), with a way on to the game.
  Module.stackfireSharedReplayProblem = function (line) {
    if (typeof showProblem === 'function') showProblem(line);
    else console.error(line);
    const loading = document.getElementById('loading');
    if (!loading || document.getElementById('play-instead')) return;
    const play = button('Play Stackfire', Module.stackfireOpenPlainPage);
    play.id = 'play-instead';
    loading.appendChild(play);
  };

  // --- the panel that shows what SHARE did, with the link and a way to open a replay file ---
  let panel = null;
  let status = null;
  let linkBox = null;
  function button(text, onClick) {
    const b = document.createElement('button');
    b.type = 'button';
    b.textContent = text;
    b.style.cssText = 'min-height:48px;min-width:48px;padding:0 16px;border:0;border-radius:8px;' +
      'background:#f0a030;color:#101522;font:bold 16px sans-serif;';
    b.addEventListener('click', onClick);
    return b;
  }
  function showPanel(text, link) {
    if (!panel) {
      panel = document.createElement('div');
      panel.id = 'share-panel';
      panel.setAttribute('role', 'dialog');
      panel.setAttribute('aria-label', 'Share this replay');
      panel.style.cssText = 'position:fixed;left:8px;right:8px;bottom:calc(8px + env(safe-area-inset-bottom, 0px));' +
        'z-index:10;display:flex;flex-direction:column;gap:8px;padding:12px;border-radius:10px;' +
        'background:#1c2438;color:#e8ecf4;font:16px sans-serif;box-shadow:0 2px 12px #0008;touch-action:auto;' +
        'user-select:text;-webkit-user-select:text;';
      status = document.createElement('div');
      status.id = 'share-status';
      status.setAttribute('aria-live', 'polite');
      linkBox = document.createElement('input');
      linkBox.id = 'share-link';
      linkBox.readOnly = true;
      linkBox.setAttribute('aria-label', 'Link to this replay');
      linkBox.style.cssText = 'font:14px monospace;padding:8px;border-radius:6px;border:0;min-height:32px;';
      linkBox.addEventListener('focus', function () { linkBox.select(); });
      const picker = document.createElement('input');
      picker.type = 'file';
      picker.accept = '.json,application/json';
      picker.id = 'replay-file-input';
      picker.style.display = 'none';
      picker.addEventListener('change', function () {
        if (picker.files && picker.files[0]) openReplayFile(picker.files[0]);
      });
      const row = document.createElement('div');
      row.style.cssText = 'display:flex;gap:8px;flex-wrap:wrap;';
      row.appendChild(button('Open a replay file', function () { picker.click(); }));
      row.appendChild(button('Close', function () { panel.style.display = 'none'; }));
      panel.appendChild(status);
      panel.appendChild(linkBox);
      panel.appendChild(picker);
      panel.appendChild(row);
      document.body.appendChild(panel);
    }
    panel.style.display = 'flex';
    status.textContent = text;
    linkBox.style.display = link ? 'block' : 'none';
    linkBox.value = link || '';
  }
  Module.stackfireShowReplayPanel = showPanel;

  function copy(link) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      showPanel('Select the link and copy it to send this replay:', link);
      return;
    }
    navigator.clipboard.writeText(link).then(function () {
      showPanel('Link copied to the clipboard: whoever opens it watches this replay.', link);
    }, function () {
      showPanel('Select the link and copy it to send this replay:', link);
    });
  }

  function download(text, name) {
    const url = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  }

  Module.stackfireShare = function (key, code, longest, text, name) {
    const link = plainAddress() + key + code;
    Module.lastSharedLink = link;
    if (link.length > longest) {
      download(text, name);
      Module.lastSharedFile = name;
      showPanel('This match is too long for a link (' + link.length + ' characters), so it was saved as ' + name +
        '. Send that file: dropped on this page, or opened with the button below, it plays the replay.', null);
      return;
    }
    showPanel('Sharing the link…', link);
    if (navigator.share) {
      navigator.share({ title: 'A Stackfire match', url: link }).then(function () {
        showPanel('Shared: whoever opens the link watches this replay.', link);
      }, function () {
        copy(link);  // cancelled, or the sheet could not open
      });
    } else {
      copy(link);
    }
  };

  // A replay file dropped on the page or picked: the page starts again on it.
  function openReplayFile(file) {
    if (file.size > LARGEST_FILE) {
      showPanel(file.name + ' is far larger than any replay; it was not opened.', null);
      return;
    }
    file.text().then(function (text) {
      try {
        window.sessionStorage.setItem(FILE_KEY, text);
      } catch (e) {
        showPanel('This browser cannot keep ' + file.name + ' to open it (' + e + ').', null);
        return;
      }
      // Only the fragment changes on a page without a query, which loads nothing by itself.
      const onlyFragment = window.location.search === '';
      window.location.replace(plainAddress() + OPEN_FILE);
      if (onlyFragment) window.location.reload();
    }, function (e) {
      showPanel(file.name + ' could not be read (' + e + ').', null);
    });
  }
  Module.stackfireOpenReplayFile = openReplayFile;
  window.addEventListener('dragover', function (e) { e.preventDefault(); });
  window.addEventListener('drop', function (e) {
    e.preventDefault();
    const files = e.dataTransfer && e.dataTransfer.files;
    if (files && files[0]) openReplayFile(files[0]);
  });
  // "#open-replay" opens the page with the panel's file button, for a replay sent as a file.
  if (hash === '#open-replay') {
    window.addEventListener('load', function () {
      showPanel('Pick a replay file (or drop it on the page) to watch it.', null);
    });
  }
})();
