"""A small client for the browser's DevTools protocol: starts headless Chromium, opens pages
(tabs), evaluates script, sends touches and mouse clicks, reads the console and takes
screenshots."""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket  # Debian's python3-websocket


class Tab:
    """One page of the browser, driven over its own DevTools connection."""

    def __init__(self, ws_url, width, height, scale, profile):
        self.ws = websocket.create_connection(ws_url, timeout=60, suppress_origin=True)
        self.on_event = {}  # method -> handler(params), called as the event is read
        self.next_id = 0
        self.console = []
        self.exceptions = []
        self.width, self.height, self.scale = width, height, scale
        self.profile = profile
        self.call("Runtime.enable")
        self.call("Page.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=True)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)

    def run_before_each_load(self, script):
        """Runs `script` in the page before any of its own scripts, on every load from now on."""
        self.call("Page.addScriptToEvaluateOnNewDocument", source=script)

    def _note(self, msg):
        method = msg.get("method")
        if method in self.on_event:
            self.on_event[method](msg["params"])
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in msg["params"]["args"])
            self.console.append(text)
        elif method == "Runtime.exceptionThrown":
            self.exceptions.append(msg["params"]["exceptionDetails"].get("exception", {}).get("description", "?"))

    def call(self, method, **params):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({"id": my_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("id") == my_id:
                if "error" in msg:
                    raise RuntimeError(f"{method}: {msg['error']}")
                return msg.get("result", {})
            self._note(msg)

    def send(self, method, **params):
        """Sends a command without waiting for its answer (from inside an event handler)."""
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))

    def pump(self, seconds):
        """Reads events (console lines) for a while."""
        end = time.time() + seconds
        while time.time() < end:
            self.ws.settimeout(max(0.01, end - time.time()))
            try:
                self._note(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.ws.settimeout(60)

    def evaluate(self, expression, gesture=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True, userGesture=gesture)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def navigate(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    def wait_for_console(self, needle, timeout=30, start=0):
        """Index of the first console line at or after `start` containing `needle`."""
        end = time.time() + timeout
        while True:
            for i in range(start, len(self.console)):
                if needle in self.console[i]:
                    return i
            if time.time() > end:
                raise TimeoutError(f"no console line with {needle!r} in {timeout} s")
            self.pump(0.1)

    def tap(self, x, y):
        """A touch at CSS pixels (x, y)."""
        point = [{"x": x, "y": y}]
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))


class Browser(Tab):
    """Headless Chromium with its first page; new_tab() opens more pages of the same profile
    (so they share its storage, as tabs do)."""

    def __init__(self, width=390, height=844, scale=2.0, extra_args=()):
        profile = tempfile.mkdtemp(prefix="stackfire-chromium-")
        exe = os.environ.get("CHROMIUM", shutil.which("chromium") or shutil.which("chromium-browser"))
        if not exe:
            raise RuntimeError("no chromium on PATH (set CHROMIUM)")
        port_file = os.path.join(profile, "DevToolsActivePort")
        self.proc = subprocess.Popen(
            [exe, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--remote-debugging-port=0", f"--user-data-dir={profile}",
             f"--window-size={width},{height}", "--enable-unsafe-swiftshader",
             "--autoplay-policy=no-user-gesture-required", *extra_args, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 30
        while not os.path.exists(port_file) or len(open(port_file).read().split()) < 2:
            if time.time() > deadline or self.proc.poll() is not None:
                raise RuntimeError("chromium did not start")
            time.sleep(0.05)
        self.port = int(open(port_file).read().split()[0])
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        super().__init__(page["webSocketDebuggerUrl"], width, height, scale, profile)

    def new_tab(self):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?about:blank", method="PUT")
        target = json.load(urllib.request.urlopen(request))
        tab = Tab(target["webSocketDebuggerUrl"], self.width, self.height, self.scale, self.profile)
        tab.target_id = target["id"]
        return tab

    def close_tab(self, tab):
        """Closes the tab as a player would: the page gets its pagehide and unload."""
        tab.ws.close()
        urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{tab.target_id}").read()

    def close(self):
        try:
            self.ws.close()
        finally:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
            shutil.rmtree(self.profile, ignore_errors=True)
