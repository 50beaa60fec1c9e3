#!/usr/bin/env python3
"""The browser build in headless Chromium, served from 127.0.0.1: the page loads and draws the
home screen, a tap on Play starts the battle, a tap on a card in the player's turn plays it,
an autoplayed match's "Watch replay" plays it again and comes back to the result screen, its
SHARE gives a link that plays the replay in a fresh browser (tests/browser/shared_replays.py), the
saved level and coins survive a reload, the page and the native program play a sample of
levels' greedy matches alike (tests/browser/cross_build.py), a download cut off says so and offers
to try again, with a phone's notch emulated no HUD element lies under it, the page installs
(manifest, icons) and starts and plays offline after its first visit, a new build waits for the
player to restart into it, and a second tab of the game neither saves nor spoils
the first tab's progress (with the browser's lock service, and without it, as on a page served
from a LAN address).

    python3 tests/browser/page_test.py build-web/game [--figures FILE] [--screenshots DIR]

--figures appends load and frame-time figures (an autoplayed match in the page) to FILE;
--screenshots writes web_home.png, web_battle.png, watch_replay_page.png (the replay
playing), web_notch_home.png and web_notch_battle.png (390 x 844 at x3 under a notch) there."""

import argparse
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser  # noqa: E402
from png import read_png  # noqa: E402
import cross_build  # noqa: E402
import shared_replays  # noqa: E402

STORE = "/persist/stackfire/store.json"
# The level whose matches both builds check against each other here, one from the middle (the
# ?speed=4 match above checks the first level's page recording natively). All forty take
# `tests/browser/cross_build.py --levels 1-40`, about 40 s a level.
CROSS_BUILD_LEVELS = [23]
REPLAYS = "/persist/stackfire/replays"


class Page:
    def __init__(self, browser, base):
        self.b, self.base = browser, base

    def open(self, query=""):
        mark = len(self.b.console)
        self.b.navigate(f"{self.base}/stackfire.html{query}")
        line = self.b.wait_for_console("first frame", timeout=60, start=mark)
        return int(self.b.console[line].split()[2])  # "first frame N ms after navigation"

    def probe(self, prefix):
        # Drawable pixels, and how many of them a CSS pixel holds at that moment: the page may
        # change its drawing resolution between two calls, never within one.
        text, ratio = self.b.evaluate(
            f"[Module.ccall('stackfire_probe', 'string', ['string'], [{json.dumps(prefix)}]), "
            "Module.canvas.width / Module.canvas.getBoundingClientRect().width]")
        found = json.loads(text)
        for node in found.get("buttons", []):
            node["css_x"], node["css_y"] = node["x"] / ratio, node["y"] / ratio
        return found

    def buttons(self, prefix, tappable_only=True):
        return [n for n in self.probe(prefix).get("buttons", []) if n["tappable"] or not tappable_only]

    def wait_buttons(self, prefix, timeout, what):
        end = time.time() + timeout
        while time.time() < end:
            found = self.buttons(prefix)
            if found:
                return found
            self.b.pump(0.2)
        raise AssertionError(f"{what}: no tappable {prefix!r} button within {timeout} s")

    def tap_button(self, node):
        # Touches are in CSS pixels, where the screen's layout does not move with the page's
        # drawing resolution.
        self.b.tap(node["css_x"], node["css_y"])

    def store(self):
        text = self.b.evaluate(
            f"(function(){{try{{return FS.readFile('{STORE}',{{encoding:'utf8'}})}}catch(e){{return null}}}})()")
        return json.loads(text) if text else None

    def replays(self):
        text = self.b.evaluate(
            f"(function(){{try{{return JSON.stringify(FS.readdir('{REPLAYS}').filter("
            f"function(n){{return n.indexOf('match-')===0}}))}}catch(e){{return '[]'}}}})()")
        return json.loads(text or "[]")

    def screenshot(self, path=None):
        tmp = path or os.path.join(self.b.profile, "shot.png")
        self.b.screenshot(tmp)
        with open(tmp, "rb") as f:
            return read_png(f.read())


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    # As scripts/web.sh serves them, whatever this machine's type table says.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript", ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}"


def stop(server):
    """The server goes away as a phone's connection does: nothing answers any more."""
    server.shutdown()
    server.server_close()


def check(condition, message):
    if not condition:
        raise AssertionError(message)
    print(f"ok   {message}")


def play_through(page, args):
    b = page.b
    # The page's vibrations, counted (headless Chromium has no vibration motor to ask).
    b.run_before_each_load(
        "navigator.vibrate = function (p) { (window.vibrated = window.vibrated || []).push(p); return true; };")
    load_ms = page.open()
    check(not b.exceptions, f"page loads without script errors (first frame at {load_ms} ms)")
    counted = b.evaluate("[loads.data ? loads.data[0] : 0, loads.wasm ? loads.wasm[0] : 0]")
    check(counted[0] > 0 and counted[1] > 1000000, f"the loading bar counted the data file and the game: {counted} bytes")

    # Home: the Play button is there and drawn in its colour; the screen is not one flat colour.
    play = page.wait_buttons("PlayBtn", 20, "home screen")[0]
    b.pump(1.0)  # the home screen's entrance tweens settle
    shot = page.screenshot(os.path.join(args.screenshots, "web_home.png") if args.screenshots else None)
    check(shot.width == round(b.width * b.scale), f"canvas at device pixels ({shot.width} px wide)")
    # Its label is drawn over the centre: most of the area around it is the button's green.
    play = page.wait_buttons("PlayBtn", 5, "home screen")[0]  # where it is now, in CSS pixels
    around = [shot.pixel(round((play["css_x"] + dx) * b.scale), round((play["css_y"] + dy) * b.scale))
              for dx in range(-40, 41, 4) for dy in range(-12, 13, 4)]
    green = sum(1 for r, g, bl in around if g > r + 40 and g > bl + 40)
    check(green * 2 > len(around), f"home screen drawn: Play button green around its centre ({green} of {len(around)})")
    colours = {shot.pixel(x, y) for x in range(0, shot.width, 37) for y in range(0, shot.height, 41)}
    check(len(colours) > 20, f"home screen has {len(colours)} sampled colours")

    # Play starts the battle: the card buttons of the player's first turn appear.
    mark = len(b.console)
    page.tap_button(play)
    b.wait_for_console("player card enable", timeout=90, start=mark)
    b.pump(0.5)
    cards = page.wait_buttons("Card", 30, "the player's turn")
    print("cards:", cards)
    check(not page.buttons("PlayBtn", tappable_only=False), f"Play tapped: battle on, {len(cards)} cards to play")

    mark = len(b.console)
    page.tap_button(cards[0])
    b.wait_for_console("click on card", timeout=10, start=mark)
    end = time.time() + 10
    left = cards
    while time.time() < end:
        left = page.buttons("Card", tappable_only=False)
        if len(left) < len(cards):
            break
        b.pump(0.2)
    check(len(left) < len(cards), f"card tapped and played: cards on the board {len(cards)} -> {len(left)}")
    if args.screenshots:
        b.pump(1.5)
        page.screenshot(os.path.join(args.screenshots, "web_battle.png"))

    # Progress: an autoplayed match ends and saves; the page reloads with the same values.
    before = page.store() or {}
    match_ms = run_autoplayed_match(page, args)
    saved = page.store()
    check(saved is not None and "Coins" in saved and "CurrentLevel" in saved,
          f"match result saved: {saved} (was {before})")
    kept = page.replays()
    check(len(kept) >= 1, f"the match kept as a replay beside the store: {kept}")
    match_end = len(b.console)
    watch_replay(page, args)
    mark = len(b.console)
    b.pump(0.5)
    # The replay logs its own lines meanwhile: look back to the end of the match.
    if not any("Progress saved to browser storage" in line for line in b.console[max(0, match_end - 200):]):
        b.wait_for_console("Progress saved to browser storage", timeout=10, start=mark)
    page.open()
    page.wait_buttons("PlayBtn", 20, "home screen after reload")
    after = page.store()
    check(after == saved, f"after a reload the saved level and coins are the same: {after}")
    check(not b.exceptions, "no script errors")
    return load_ms, match_ms


def run_autoplayed_match(page, args):
    """Plays a whole match by itself in the page at real speed; returns the frame times in ms."""
    b = page.b
    mark = len(b.console)
    page.open("?scene=battle&autoplay=1&level=1&seed=3")
    b.evaluate("Module.frameMs = []")
    b.wait_for_console("Enemy Total Health", timeout=240, start=mark)
    # The result screen comes up and the result is saved a moment later.
    end = time.time() + 20
    while time.time() < end:
        store = page.store()
        if store and "Coins" in store:
            break
        b.pump(0.25)
    vibrated = b.evaluate("(window.vibrated || []).length")
    check(vibrated > 0, f"the match vibrated the phone {vibrated} times (weapons firing)")
    return b.evaluate("Module.frameMs.slice()")


def watch_replay(page, args):
    """On the result screen: "Watch replay" plays the match again in the page (the game waits on
    its result screen meanwhile), with its speed buttons, and the BACK of the replay's end brings
    the result back."""
    b = page.b
    offered = page.wait_buttons("WinReplayBtn", 20, "the win screen") + page.buttons("LossReplayBtn")
    offered = offered or page.wait_buttons("LossReplayBtn", 5, "the loss screen")
    left_name = "WinNextBtn" if offered[0]["name"] == "WinReplayBtn" else "LossRestartBtn"
    check(page.buttons(left_name), f"the result screen offers {offered[0]['name']} beside {left_name}")
    game_time = page.probe("")["time"]
    mark = len(b.console)
    page.tap_button(offered[0])
    b.wait_for_console("Watching the replay of level", timeout=10, start=mark)
    check(not page.buttons("Win") and not page.buttons("Loss"),
          "the replay is on screen: no result buttons to tap")
    check(page.buttons("ReplaySpeed4xBtn"), "the replay offers its speeds")
    first = page.probe("")["time"]
    b.pump(2.0)
    later = page.probe("")["time"]
    check(later > first + 0.5, f"the replay runs: its game time {first:.2f} s -> {later:.2f} s")
    if args.screenshots:
        b.pump(4.0)
        page.screenshot(os.path.join(args.screenshots, "watch_replay_page.png"))
    ended = b.wait_for_console("The replay has ended", timeout=300, start=mark)
    check("replay matches" in b.console[ended], f"the replay played the same match: {b.console[ended]}")
    b.pump(1.0)  # its end's buttons grow in
    page.shared_link = shared_replays.share_at_end(page, check)
    leave = page.wait_buttons("ReplayLeaveBtn", 10, "the replay's end")
    page.tap_button(leave[0])
    back = page.wait_buttons(left_name, 10, "the result screen after the replay")
    again = page.buttons(offered[0]["name"])
    check(back and again, f"back on the result screen: {left_name} and {offered[0]['name']} take taps again")
    returned = page.probe("")["time"]
    check(returned - game_time < 1.0,
          f"the game's clock waited during the replay: {game_time:.2f} s -> {returned:.2f} s")
    check(not b.exceptions, "no script errors around the replay")
    shared_replays.long_match_goes_as_a_file(page, check)


def second_tab_keeps_off(args, base, without_lock_service):
    """Tab A opens the game, tab B opens it too and must say it does not save; A wins a match
    (coins and a replay saved), A closes, B is hidden and closed (each of which copies a saving
    tab's folder back). A third tab then finds A's progress and replay, not B's stale copy."""
    how = "without the lock service" if without_lock_service else "with the lock service"
    browser = Browser()
    tabs = []
    try:

        def open_tab(query=""):
            tab = browser.new_tab()
            if without_lock_service:
                # What a page on a LAN address meets: no navigator.locks (not a secure origin).
                tab.run_before_each_load("delete Navigator.prototype.locks;")
            tab.call("Page.bringToFront")
            page = Page(tab, base)
            page.open(query)
            tabs.append(tab)
            return page

        first = open_tab()
        first.wait_buttons("PlayBtn", 20, f"tab A's home screen ({how})")
        second = open_tab()
        second.wait_buttons("PlayBtn", 20, f"tab B's home screen ({how})")
        said = any("open in another tab" in line for line in second.b.console)
        check(said, f"{how}: the second tab says it does not save")
        shown = second.b.evaluate("!!document.getElementById('store-notice')")
        check(shown, f"{how}: ... and shows it on the page")
        check(not any("open in another tab" in line for line in first.b.console), f"{how}: the first tab saves")

        first.b.call("Page.bringToFront")
        mark = len(first.b.console)
        first.open("?scene=battle&autoplay=1&level=1&seed=3&speed=4")
        first.b.wait_for_console("Enemy Total Health", timeout=240, start=mark)
        # The result is saved a moment after the result screen, then copied to IndexedDB.
        end = time.time() + 20
        while time.time() < end and not first.replays():
            first.b.pump(0.25)
        # Whatever copy the save started, one more that ends after it: A's folder is in IndexedDB.
        first.b.pump(1.0)
        copied = len(first.b.console)
        first.b.evaluate("Module.persist()")
        first.b.wait_for_console("Progress saved to browser storage", timeout=30, start=copied)
        won = first.store()
        kept = first.replays()
        check(won and won.get("Coins") and kept, f"{how}: tab A saved {won} and replays {kept}")
        if args.native and not without_lock_service:
            replay_natively(first, kept[-1], args.native, "a match played in the page at ?speed=4")
        browser.close_tab(first.b)

        # B is hidden (a saving tab copies back then) and closed.
        second.b.call("Page.bringToFront")
        second.b.evaluate("Module.persist(); document.dispatchEvent(new Event('visibilitychange'))")
        second.b.pump(1.0)
        browser.close_tab(second.b)

        third = open_tab()
        third.wait_buttons("PlayBtn", 20, f"tab C's home screen ({how})")
        check(third.store() == won, f"{how}: the progress of tab A is kept: {third.store()}")
        check(third.replays() == kept, f"{how}: and its replays: {third.replays()}")
        check(not any(tab.exceptions for tab in tabs), f"{how}: no script errors")
    except Exception:
        for i, tab in enumerate(tabs):
            print(f"--- tab {i} console (last 20 lines) ---")
            print("\n".join(tab.console[-20:]))
        raise
    finally:
        browser.close()


def dropped_download(base):
    """A download that breaks off (the game file, then the data file, each reset by the
    connection): the page says what failed and offers to try again, and the retry loads it."""
    for name in ("stackfire.wasm", "stackfire.data"):
        browser = Browser()
        try:
            # The page asks for its files with a version (name?v=...).
            browser.call("Fetch.enable", patterns=[{"urlPattern": "*" + name + "*"}])
            browser.on_event["Fetch.requestPaused"] = lambda params: browser.send(
                "Fetch.failRequest", requestId=params["requestId"], errorReason="ConnectionReset")
            mark = len(browser.console)
            browser.navigate(f"{base}/stackfire.html")
            said = browser.wait_for_console("could not be loaded", timeout=30, start=mark)
            offered = browser.evaluate("!document.getElementById('retry').hidden")
            check(offered, f"{name} cut off: \"{browser.console[said]}\", with a Try again button")
            browser.on_event.clear()
            browser.call("Fetch.disable")
            mark = len(browser.console)
            browser.evaluate("document.getElementById('retry').click()", gesture=True)
            browser.wait_for_console("first frame", timeout=60, start=mark)
            gone = browser.evaluate("getComputedStyle(document.getElementById('loading')).display === 'none'")
            check(gone, f"{name}: Try again loads the game and the loading screen goes")
        finally:
            browser.close()


PAGE_FILES = ("stackfire.html", "stackfire.js", "stackfire.wasm", "stackfire.data", "stackfire.webmanifest",
              "icon-192.png", "icon-512.png", "favicon.ico", "service-worker.js")


def wait_for(browser, expression, timeout, what):
    end = time.time() + timeout
    while time.time() < end:
        if browser.evaluate(expression):
            return
        browser.pump(0.2)
    raise AssertionError(f"{what}: not within {timeout} s")


def installable_and_offline(page_dir, args):
    """The page as an installed app: its manifest, icons and favicon are served; the service
    worker keeps the page after the first visit, so with the server gone a reload starts and
    plays; a new build waits until the player restarts into it, and then replaces the old
    cache."""
    copy = tempfile.mkdtemp(prefix="stackfire-page-")
    for name in PAGE_FILES:
        shutil.copy(os.path.join(page_dir, name), copy)
    server, base = serve(copy)
    browser = Browser()
    try:
        page = Page(browser, base)
        page.open()
        manifest = browser.evaluate(
            "fetch(document.querySelector('link[rel=manifest]').href).then(function (r) { return r.json(); })")
        check(manifest["display"] == "standalone" and manifest["start_url"] == "stackfire.html",
              f"the manifest installs the page standalone: {manifest['name']}, {manifest['display']}")
        sizes = browser.evaluate(
            "Promise.all(%s.map(function (i) { return fetch(i.src).then(function (r) { return r.blob(); })"
            ".then(createImageBitmap).then(function (b) { return b.width + 'x' + b.height; }); }))"
            % json.dumps(manifest["icons"]))
        check(sorted(set(sizes)) == ["192x192", "512x512"] and sizes == [i["sizes"] for i in manifest["icons"]],
              f"its icons are pictures of the sizes it gives: {sizes}")
        favicon = browser.evaluate("fetch('favicon.ico').then(function (r) { return r.status; })")
        check(favicon == 200, f"the favicon is served ({favicon})")
        wait_for(browser, "!!navigator.serviceWorker.controller", 60, "the service worker controls the page")
        caches = browser.evaluate("caches.keys()")
        kept = browser.evaluate(
            "caches.open(%s).then(function (c) { return c.keys(); }).then(function (k) { return k.length; })"
            % json.dumps(caches[0]))
        check(len(caches) == 1 and kept == len(PAGE_FILES) - 1,
              f"after the first visit the service worker keeps {kept} files in {caches}")

        # A new build on the server: its service worker waits, the page says so.
        worker = os.path.join(copy, "service-worker.js")
        with open(worker) as f:
            text = f.read()
        with open(worker, "w") as f:
            f.write(text.replace("const CACHE = 'stackfire-", "const CACHE = 'stackfire-next-"))
        page.open()
        # The look for a new build, asked here as the browser asks now and then: headless
        # Chromium left the page's own look pending until another one was asked for.
        browser.evaluate("navigator.serviceWorker.getRegistration().then(function (r) { return r.update(); })"
                         ".then(function () { return true; })")
        wait_for(browser, "navigator.serviceWorker.getRegistration().then(function (r) {"
                 " return !!r.waiting && !document.getElementById('update-note').hidden; })", 60,
                 "the new build waits and the page offers it")
        both = browser.evaluate("caches.keys()")
        check(caches[0] in both and len(both) == 2,
              f"the new build waits in a cache of its own, the running one keeps its cache: {both}")
        mark = len(browser.console)
        browser.evaluate("document.getElementById('update-restart').click()", gesture=True)
        browser.wait_for_console("first frame", timeout=60, start=mark)
        newer = browser.evaluate("caches.keys()")
        check(len(newer) == 1 and newer[0].startswith("stackfire-next-"),
              f"Restart starts the new build, which replaces the old cache: {newer}")

        stop(server)
        try:
            urllib.request.urlopen(base + "/stackfire.html", timeout=5)
            gone = "it still answers"
        except OSError as e:
            gone = str(e)
        check("refused" in gone, f"the server is gone: {gone}")
        page.open()
        served = browser.evaluate("performance.getEntriesByType('navigation')[0].workerStart")
        check(served > 0, f"the service worker answered the reload ({served:.0f} ms in)")
        mark = len(browser.console)
        page.tap_button(page.wait_buttons("PlayBtn", 20, "the home screen offline")[0])
        browser.wait_for_console("player card enable", timeout=90, start=mark)
        check(not browser.exceptions, "offline, the page reloads from the service worker and a battle starts")
        asked = [line for line in browser.console if line.startswith("Persistent storage:")]
        check(asked, f"the page asked to keep its storage at the first tap: {asked[:1]}")
    except Exception:
        print("--- console (last 30 lines) ---")
        print("\n".join(browser.console[-30:]))
        raise
    finally:
        browser.close()
        shutil.rmtree(copy, ignore_errors=True)


# A tall phone's notch and home bar at 390 x 844 points, 3 pixels a point.
NOTCH = {"top": 47, "bottom": 34}


def notch_respected(base, args):
    """With the notch emulated the page passes its insets into the game, and neither the home
    screen's elements nor the battle's HUD and board lie under the notch or the home bar."""
    browser = Browser(width=390, height=844, scale=3.0)
    try:
        browser.call("Emulation.setSafeAreaInsetsOverride", insets=NOTCH)
        page = Page(browser, base)
        # Drawn at the device's whole density throughout, so that the game's boxes and the
        # insets are in the same pixels (slow frames would otherwise lower it mid-check).
        page.open("?resolution=1")
        page.wait_buttons("PlayBtn", 20, "the home screen under the notch")
        scale = browser.scale
        insets = page.probe("")["insets"]
        check(insets == [NOTCH["top"] * scale, 0, NOTCH["bottom"] * scale, 0],
              f"the game has the page's insets in its pixels: {insets}")
        top, bottom = NOTCH["top"] * scale, (browser.height - NOTCH["bottom"]) * scale

        def clear(names, where):
            for name in names:
                boxes = [b for b in page.probe(name)["boxes"] if b["name"] == name]
                check(boxes, f"{where}: {name} is on screen")
                for b in boxes:
                    check(b["min"][1] >= top - 0.5 and b["max"][1] <= bottom + 0.5,
                          f"{where}: {name} spans y {b['min'][1]:.0f} to {b['max'][1]:.0f}, clear of the notch "
                          f"(< {top:.0f}) and the home bar (> {bottom:.0f})")

        browser.pump(1.0)  # the entrance tweens settle
        clear(("CoinsSet", "CoinIcon", "BattleNumber", "PlayBtn", "SettingsBtn"), "home")
        button = browser.evaluate(
            "(function () { const b = document.getElementById('fullscreen'); const r = b.getBoundingClientRect();"
            " return b.hidden ? null : [r.left, r.top]; })()")
        check(button is not None and button[1] >= NOTCH["top"], f"the fullscreen button is on the home screen, "
              f"below the notch: {button}")
        if args.screenshots:
            page.screenshot(os.path.join(args.screenshots, "web_notch_home.png"))

        page.open("?scene=battle&autoplay=1&level=1&seed=3&speed=2&resolution=1")
        end = time.time() + 120
        while time.time() < end and not page.probe("TurnBanner")["boxes"]:
            browser.pump(0.25)
        browser.pump(1.0)
        clear(("LevelSet", "PauseBtn", "CombinedHealthBar", "TurnBanner", "TimerText", "CardPanel"), "battle")
        check(browser.evaluate("document.getElementById('fullscreen').hidden"),
              "the fullscreen button leaves the battle's corner to the HUD")
        if args.screenshots:
            page.screenshot(os.path.join(args.screenshots, "web_notch_battle.png"))
        check(not browser.exceptions, "no script errors under the notch")
    finally:
        browser.close()


def replay_natively(page, name, native, what):
    """The page's recording, checked by the native program: the two builds play the same match."""
    text = page.b.evaluate(f"FS.readFile('{REPLAYS}/{name}', {{encoding: 'utf8'}})")
    path = os.path.join(page.b.profile, name)
    with open(path, "w") as f:
        f.write(text)
    run = subprocess.run([native, "--headless", "--quiet", "--replay", path], capture_output=True, text=True,
                         timeout=300)
    lines = (run.stdout + run.stderr).strip().splitlines()
    check(run.returncode == 0 and "replay matches" in lines,
          f"{what} replays natively: {lines[-1] if lines else run.returncode}")


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(p / 100 * (len(ordered) - 1))))]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page_dir")
    parser.add_argument("--figures")
    parser.add_argument("--screenshots")
    parser.add_argument("--native", default="build/stackfire" if os.path.exists("build/stackfire") else None,
                        help="the native program that checks the page's recordings (default build/stackfire)")
    args = parser.parse_args()
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)
    server, base = serve(args.page_dir)
    browser = Browser()
    try:
        first = Page(browser, base)
        load_ms, frames = play_through(first, args)
    except Exception:
        print("--- console (last 40 lines) ---")
        print("\n".join(browser.console[-40:]))
        print("--- exceptions ---", browser.exceptions)
        raise
    finally:
        browser.close()
    try:
        shared_replays.shared_link_plays(base, first.shared_link, Page, check)
        if args.native:
            # A sample: all 40 levels take longer than the run allows (tests/browser/cross_build.py).
            differing = cross_build.check_levels(base, args.native, CROSS_BUILD_LEVELS)
            check(not differing, f"levels {CROSS_BUILD_LEVELS}: the page and the native program compute the same "
                  f"greedy matches, each replaying the other's recording (differing: {differing})")
        dropped_download(base)
        notch_respected(base, args)
        for without in (False, True):
            second_tab_keeps_off(args, base, without)
    finally:
        server.shutdown()
    installable_and_offline(args.page_dir, args)
    if args.figures and frames:
        wasm = os.path.getsize(os.path.join(args.page_dir, "stackfire.wasm"))
        data = os.path.getsize(os.path.join(args.page_dir, "stackfire.data"))
        line = (f"wasm {wasm} B, data {data} B, first frame {load_ms} ms after navigation, "
                f"frames {len(frames)}, update+draw p50 {percentile(frames, 50):.2f} ms, "
                f"p99 {percentile(frames, 99):.2f} ms, max {max(frames):.2f} ms")
        with open(args.figures, "a") as f:
            f.write(line + "\n")
        print(line)
    print("browser test passed")


if __name__ == "__main__":
    main()
