#!/usr/bin/env python3
"""Fails when a source file includes a header its layer may not use (the rules: ARCHITECTURE.md).

Run from anywhere: python3 tools/check_layers.py [repository root]. One line per offending
include, then a non-zero exit.
"""
import os
import re
import sys

ENGINE_SERVICES = ["engine/json", "engine/util", "engine/text", "engine/storage"]

# What each layer may include besides itself. Standard and third-party headers (<...>) are free.
ALLOWED = {
    "engine/json": [],
    "engine/util": ["engine/json"],
    "engine/text": ["engine/json", "engine/util"],
    "engine/storage": ["engine/json", "engine/util", "engine/text"],
    "engine/core": ["engine/json", "engine/util"],
    "engine/routine": ["engine/core", "engine/util"],
    "engine/scene": ["engine/routine", "engine/core", *ENGINE_SERVICES],
    "engine/ui": ["engine/scene", "engine/routine", "engine/core", *ENGINE_SERVICES],
    "engine/input": ["engine/ui", "engine/scene", "engine/routine", "engine/core", *ENGINE_SERVICES],
    "engine/tween": ["engine/ui", "engine/scene", "engine/routine", "engine/core", *ENGINE_SERVICES],
    "engine/audio": ["engine/scene", "engine/routine", "engine/core", *ENGINE_SERVICES],
    "engine/platform": ["engine/tween", "engine/input", "engine/ui", "engine/scene", "engine/routine",
                        "engine/core", *ENGINE_SERVICES],
    "engine/runtime": ["engine/audio", "engine/platform", "engine/tween", "engine/input", "engine/ui",
                       "engine/scene", "engine/routine", "engine/core", *ENGINE_SERVICES],
}
ENGINE_BASE = list(ALLOWED)
ALLOWED["engine/net"] = ENGINE_BASE
ALLOWED["engine/sdl"] = ENGINE_BASE
# The records shared with the server build on the engine's services alone, as the server does.
ALLOWED["models"] = ENGINE_SERVICES
# The game's shared widgets sit under every screen, so they know no screen.
ALLOWED["game/ui"] = ENGINE_BASE
ALLOWED["game"] = ["game/ui", "models", "engine/net", *ENGINE_BASE]
ALLOWED["server"] = ["models", *ENGINE_SERVICES]
ALLOWED["app"] = ["game", "game/ui", "models", "engine/net", "engine/sdl", *ENGINE_BASE]
ALLOWED["tools"] = ["server", "game", "game/ui", "models", "engine/net", *ENGINE_BASE]

# Libraries that only one layer may use: SDL behind engine/sdl, the databases behind the server.
OWNED_LIBRARIES = {"SDL": "engine/sdl", "sqlite3": "server", "pqxx": "server"}

CHECKED_ROOTS = ["engine", "game", "server", "app", "tools"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LIBRARY_INCLUDE = re.compile(r'^\s*#\s*include\s+<(SDL|sqlite3|pqxx)')


def layer_of(path):
    """The layer a repository-relative path belongs to, or None when it is not checked."""
    parts = path.split("/")
    if parts[0] == "engine":
        return "engine/" + parts[1] if len(parts) > 2 else None
    if parts[0] == "game":
        if path.startswith("game/WebService_Scripts/Models/"):
            return "models"
        return "game/ui" if path.startswith("game/ui/") else "game"
    return parts[0] if parts[0] in ALLOWED else None


def resolve(root, source, name):
    """The repository-relative path an include names: from the file's folder, the root, then game/."""
    for base in (os.path.dirname(source), "", "game"):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def violations(root):
    for top in CHECKED_ROOTS:
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if not file.endswith((".h", ".cpp")):
                    continue
                source = os.path.relpath(os.path.join(folder, file), root)
                own = layer_of(source)
                with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        library = LIBRARY_INCLUDE.match(line)
                        if library and OWNED_LIBRARIES[library.group(1)] != own:
                            yield f"{source}:{number}: only {OWNED_LIBRARIES[library.group(1)]} may include <{library.group(1)}...>"
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = resolve(root, source, match.group(1))
                        layer = layer_of(target) if target else None
                        if layer and layer != own and layer not in ALLOWED[own]:
                            yield f"{source}:{number}: {own} may not include {match.group(1)} ({layer})"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = list(violations(os.path.abspath(root)))
    for line in found:
        print(line)
    if found:
        print(f"check_layers: {len(found)} include(s) break the layering (see ARCHITECTURE.md)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
