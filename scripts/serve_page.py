#!/usr/bin/env python3
"""Serves the browser build as a web server should: each file's precompressed copy (.br, then
.gz, written by scripts/web.sh) to a browser that accepts it, with Content-Encoding and the
file's own type (application/wasm, so the browser compiles the game while it downloads), and
caching that fits how the page is built: the page itself is checked again on every load, the
files it names with a version (stackfire.js?v=..., which change name when they change) are kept
for a year.

    python3 scripts/serve_page.py DIRECTORY [--bind ADDRESS] [--port PORT]
"""

import argparse
import email.utils
import http.server
import os
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ico": "image/x-icon",
}
# Best first: brotli is about a fifth smaller than gzip on the game file.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
YEAR = 365 * 24 * 3600


class PageHandler(http.server.SimpleHTTPRequestHandler):
    quiet = False

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)

    def accepted_encodings(self):
        header = self.headers.get("Accept-Encoding", "")
        names = set()
        for part in header.split(","):
            name, _, params = part.strip().partition(";")
            if params.strip().replace(" ", "") in ("q=0", "q=0.0"):
                continue
            names.add(name.strip().lower())
        return names

    def send_head(self):
        url = urllib.parse.urlsplit(self.path)
        path = self.translate_path(url.path)
        if os.path.isdir(path) or not os.path.isfile(path):
            return super().send_head()  # listings, redirects and 404s as the base class does
        served, encoding = path, None
        accepted = self.accepted_encodings()
        for name, suffix in ENCODINGS:
            # Only a copy at least as new as the file: a stale one would serve the last build.
            if name in accepted and os.path.isfile(path + suffix) and \
                    os.path.getmtime(path + suffix) >= os.path.getmtime(path):
                served, encoding = path + suffix, name
                break
        try:
            f = open(served, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        stat = os.fstat(f.fileno())
        modified = email.utils.formatdate(os.path.getmtime(path), usegmt=True)
        etag = f'"{int(os.path.getmtime(path))}-{os.path.getsize(path)}-{encoding or "identity"}"'
        if self.headers.get("If-None-Match") == etag:
            f.close()
            self.send_response(304)
            self.send_caching(url)
            self.send_header("ETag", etag)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], self.guess_type(path)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
            # For the page's loading bar, which counts the unpacked bytes as they arrive.
            self.send_header("X-Decoded-Length", str(os.path.getsize(path)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", modified)
        self.send_header("ETag", etag)
        self.send_caching(url)
        self.end_headers()
        return f

    def send_caching(self, url):
        if "v=" in url.query:
            self.send_header("Cache-Control", f"public, max-age={YEAR}, immutable")
        else:
            # The page (and anything named without a version): kept, but asked about each time.
            self.send_header("Cache-Control", "no-cache")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("directory")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    handler = lambda *a, **kw: PageHandler(*a, directory=args.directory, **kw)  # noqa: E731
    server = http.server.ThreadingHTTPServer((args.bind, args.port), handler)
    print(f"Serving {args.directory} on http://{args.bind}:{args.port}/stackfire.html (Ctrl-C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
