#!/usr/bin/env bash
# Plays an input script in the desktop app and writes the PNGs it asks for.
#
#   tools/screenshot.sh                      the showcase: build/screenshots/showcase*.png
#   tools/screenshot.sh my.script --data-dir /tmp/tarvix-demo
#
# Options (before the script): --offscreen uses SDL's offscreen driver instead of Xvfb;
# --out DIR sets the folder the script's relative paths start from (default build/screenshots/);
# --build-dir DIR the build to use (as it was configured) or make in Release (default
# build/screenshot); --window WxH the window's size in pixels (default 1080x1920; 1920x1080 for a
# landscape run).
# Arguments after the script go to the app; without any, the showcase's own script gets
# --showcase. The stores live in a throwaway folder unless a --data-dir is given there.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$repo/build/screenshots"
build="$repo/build/screenshot"
offscreen=0
window=1080x1920
while [[ $# -gt 0 ]]; do
  case "$1" in
    --offscreen) offscreen=1; shift ;;
    --out) out="$(realpath -m "$2")"; shift 2 ;;
    --build-dir) build="$(realpath -m "$2")"; shift 2 ;;
    --window) window="$2"; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) break ;;
  esac
done

script="${1:-$repo/app/showcase/showcase.script}"
[[ $# -gt 0 ]] && shift
script="$(realpath "$script")"
app_args=("$@")
if [[ ${#app_args[@]} -eq 0 && "$script" == "$repo/app/showcase/showcase.script" ]]; then
  app_args=(--showcase)
fi

# An existing build is used as it was configured.
[[ -f "$build/CMakeCache.txt" ]] || cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
if ! cmake --build "$build" --target tarvix -j4 > "$build/screenshot-build.log" 2>&1; then
  tail -n 40 "$build/screenshot-build.log" >&2
  exit 1
fi

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"
cd "$out"

run=("$build/app/tarvix" --script "$script" --window "$window" --data-dir "$data" "${app_args[@]}")
export SDL_AUDIODRIVER=dummy
if [[ $offscreen -eq 1 ]]; then
  SDL_VIDEODRIVER=offscreen timeout 120 "${run[@]}"
else
  timeout 120 xvfb-run -a -s "-screen 0 ${window}x24" "${run[@]}"
fi
