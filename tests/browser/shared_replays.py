"""Shared replays in the page: SHARE at a watched replay's end gives a link to this page with
the replay in its fragment; that link opened in a fresh browser plays the replay ("replay
matches") on a memory store, without touching the stored progress, and its PLAY leads to the
game; a broken link says so on the page and offers the game; a link too long for an address
is saved as a file instead, and a replay file opened in the page plays it."""

import time
from urllib.parse import urlsplit

from cdp import Browser


def share_at_end(page, check):
    """At a watched replay's end (its result row showing): SHARE shows the link on the page.
    Returns the link."""
    b = page.b
    share = page.wait_buttons("ReplayShareBtn", 10, "SHARE at the replay's end")
    page.tap_button(share[0])
    end = time.time() + 10
    link = ""
    while time.time() < end and not link:
        link = b.evaluate("(document.getElementById('share-link') || {}).value || ''")
        b.pump(0.2)
    status = b.evaluate("(document.getElementById('share-status') || {}).textContent || ''")
    check(link.startswith(f"{page.base}/stackfire.html#replay="),
          f"SHARE shows a link to the page with the replay in its fragment ({len(link)} characters): {status}")
    return link


def _stored_progress(b):
    """What the page's stored folder holds in IndexedDB: each saved file's name and time."""
    return b.evaluate("""new Promise(function (done) {
        var open = indexedDB.open('/persist');
        open.onerror = function () { done('?'); };
        open.onsuccess = function () {
          var db = open.result, seen = [];
          if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); done('[]'); return; }
          var walk = db.transaction('FILE_DATA').objectStore('FILE_DATA').openCursor();
          walk.onsuccess = function () {
            var at = walk.result;
            if (!at) { db.close(); done(JSON.stringify(seen.sort())); return; }
            seen.push(at.key + ' ' + (at.value && at.value.timestamp));
            at.continue();
          };
          walk.onerror = function () { db.close(); done('?'); };
        };
      })""")


def _open(b, url, needle, timeout=60):
    mark = len(b.console)
    b.navigate(url)
    return b.wait_for_console(needle, timeout=timeout, start=mark)


def shared_link_plays(base, link, page_class, check):
    """The shared link in a fresh browser, at ?speed=4: it plays the replay and it matches; the
    stored progress is what it was; PLAY opens the game's home screen."""
    browser = Browser()
    try:
        page = page_class(browser, base)
        page.open()
        page.wait_buttons("PlayBtn", 20, "the game's home screen before the link")
        browser.evaluate("Module.persist()")  # the game's folder is in IndexedDB
        browser.pump(1.0)
        fragment = urlsplit(link).fragment
        started = _open(browser, f"{base}/stackfire.html?speed=4#{fragment}", "Watching a shared replay")
        check(True, f"the link opens the page on its replay: {browser.console[started]}")
        before = _stored_progress(browser)
        check(page.buttons("ReplaySpeed4xBtn"), "the shared replay plays with its speed buttons")
        folder = browser.evaluate(
            "(function(){try{return JSON.stringify(FS.readdir('/persist'))}catch(e){return 'no folder'}})()")
        check(folder in ("no folder", '[".",".."]'),
              f"the shared replay's page leaves the stored folder closed: {folder}")
        matched = browser.wait_for_console("replay matches", timeout=300, start=started)
        check(matched > started, "the shared link's replay plays the same match in the page")
        browser.pump(1.5)  # the end's buttons grow in
        after = _stored_progress(browser)
        check(after == before, f"the stored progress is untouched by the shared replay: {after}")
        leave = page.wait_buttons("ReplayLeaveBtn", 10, "the shared replay's end")
        mark = len(browser.console)
        page.tap_button(leave[0])
        browser.wait_for_console("first frame", timeout=60, start=mark)
        page.wait_buttons("PlayBtn", 20, "the game after PLAY")
        plain = browser.evaluate("location.hash")
        check(plain == "", "PLAY leads to the game itself, the link's fragment gone")

        for bad, what in (("#replay=eJzLSM3JyQcABiwCFQ", "a link whose replay is not one"),
                          ("#replay=" + "A" * 5000 + "!", "a link with characters no link holds"),
                          ("#replay=" + fragment[len("replay="):][: len(fragment) // 2], "a link cut in half")):
            said = _open(browser, f"{base}/stackfire.html{bad}", "This replay cannot be played", timeout=30)
            offered = browser.evaluate("!!document.getElementById('play-instead')")
            check(offered, f"{what}: \"{browser.console[said][:110]}\", and Play Stackfire offered")
        check(not browser.exceptions, "no script errors around shared links")
    finally:
        browser.close()


def long_match_goes_as_a_file(page, check):
    """A link past the limit is not offered: the replay is saved as a file, and that file,
    opened in the page, plays it."""
    b = page.b
    text = b.evaluate(
        "(function(){var d='/persist/stackfire/replays';var n=FS.readdir(d).filter(function(x){"
        "return x.indexOf('match-')===0}).sort();return FS.readFile(d+'/'+n[n.length-1],{encoding:'utf8'})})()")
    b.evaluate("window.savedFiles = []; HTMLAnchorElement.prototype.click = function () {"
               " window.savedFiles.push(this.download); };")
    b.evaluate(f"Module.stackfireShare('#replay=', 'x'.repeat(9000), 8000, {json_text(text)}, 'long.json')")
    saved = b.evaluate("window.savedFiles.slice()")
    status = b.evaluate("document.getElementById('share-status').textContent")
    shown = b.evaluate("document.getElementById('share-link').style.display")
    check(saved == ["long.json"] and "saved as long.json" in status and shown == "none",
          f"a link past 8,000 characters goes as a file: {saved}, \"{status}\"")
    mark = len(b.console)
    b.evaluate(f"Module.stackfireOpenReplayFile(new File([{json_text(text)}], 'long.json'))")
    b.wait_for_console("Watching a shared replay", timeout=60, start=mark)
    check(True, "a replay file opened in the page plays it")


def json_text(text):
    import json
    return json.dumps(text)
