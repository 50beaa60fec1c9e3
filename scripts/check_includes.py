#!/usr/bin/env python3
"""Fails on an include that crosses the layers the wrong way.

    scripts/check_includes.py [--root src] [--layers cmake/game_layers.txt] [--private HEADER ...]

Every #include of every .h / .cpp file under the root is checked:
  - platform/ includes nothing of the game: no game folder, no scenes/, no app/;
  - only platform/sdl includes SDL, and only platform/sdl and app/ include platform/sdl/ headers;
  - only platform/physics includes Box2D;
  - a private header (given with --private, relative to the root: the build passes the ones
    it keeps off each module's public include root) is included only from its own folder;
  - no quoted include climbs with '..' (that would step around the include roots).
The build catches most of these too (each layer sees only the include roots of what it links),
but system headers such as SDL's and Box2D's are always on the search path, and a relative
include ("../physics/...") bypasses include roots; this check sees both.
Prints one line per fault (file:line: include: rule) and exits 1 if there is any.
"""

import argparse
import os
import re
import sys

DEFAULT_LAYERS = os.path.join(os.path.dirname(__file__), "..", "cmake", "game_layers.txt")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SDL_HEADER = re.compile(r"^(SDL2/)?SDL[A-Za-z0-9_]*\.h$")


def read_game_folders(layers_file):
    """The game's folders (scenes/ and app/ among them), from the list the build makes its
    libraries from: one row a line, '#' starts a comment."""
    folders = set()
    with open(layers_file, encoding="utf-8") as f:
        for line in f:
            folders.update(line.split("#", 1)[0].split())
    if not folders:
        raise SystemExit(f"{layers_file}: no game folders")
    return folders


def folder_of(path, game_folders):
    """The layer a root-relative path belongs to: 'platform/<module>', a game folder or None."""
    parts = path.split("/")
    if parts[0] == "platform" and len(parts) > 2:
        return "platform/" + parts[1]
    if parts[0] in game_folders:
        return parts[0]
    return None


def resolve(root, including, spelled):
    """Root-relative path of a quoted include, as the compiler would find it: next to the
    including file first, then from the root. None for headers outside the root."""
    here = os.path.dirname(os.path.join(root, including))
    for base in (here, root):
        candidate = os.path.normpath(os.path.join(base, spelled))
        if os.path.isfile(candidate):
            rel = os.path.relpath(candidate, root)
            return None if rel.startswith("..") else rel.replace(os.sep, "/")
    # Not on disk (yet): read it the way the include root would.
    rel = os.path.normpath(spelled).replace(os.sep, "/")
    return None if rel.startswith("..") else rel


def faults_of(root, path, private, game_folders):
    layer = folder_of(path, game_folders)
    out = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, spelled = m.groups()
            where = f"{path}:{number}: {kind}{spelled}{'>' if kind == '<' else kind}"
            # SDL and Box2D, whichever way they are spelled.
            if SDL_HEADER.match(spelled) and layer != "platform/sdl":
                out.append(f"{where}: only platform/sdl includes SDL")
            if spelled.startswith("box2d/") and layer != "platform/physics":
                out.append(f"{where}: only platform/physics includes Box2D")
            if kind == '"' and ".." in spelled.split("/"):
                out.append(f"{where}: spell includes from the source root, never with '..'")
            target = resolve(root, path, spelled) if kind == '"' else None
            if target is None:
                continue
            target_layer = folder_of(target, game_folders)
            if layer and layer.startswith("platform/") and target_layer and not target_layer.startswith("platform/"):
                out.append(f"{where}: platform code includes no game, content or app header")
            if target_layer == "platform/sdl" and layer not in ("platform/sdl", "app"):
                out.append(f"{where}: only platform/sdl and app include the window back end")
            if target in private and os.path.dirname(target) != os.path.dirname(path):
                out.append(f"{where}: {target} is private to {os.path.dirname(target)}")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", "src"))
    parser.add_argument("--layers", default=DEFAULT_LAYERS, help="the game's folders by row (cmake/game_layers.txt)")
    parser.add_argument("--private", nargs="*", default=[], help="private headers, relative to the root")
    args = parser.parse_args()
    root = os.path.normpath(args.root)
    private = set(args.private)
    game_folders = read_game_folders(args.layers)
    faults = []
    files = 0
    for directory, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                rel = os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")
                files += 1
                faults += faults_of(root, rel, private, game_folders)
    for fault in sorted(faults):
        print(fault)
    if faults:
        print(f"check_includes: {len(faults)} forbidden include(s) in {files} files under {root}")
        return 1
    print(f"check_includes: {files} files under {root}, no forbidden include")
    return 0


if __name__ == "__main__":
    sys.exit(main())
