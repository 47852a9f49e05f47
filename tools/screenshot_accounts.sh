#!/usr/bin/env bash
# The account road of the real app against a real local server, on a fresh server and two fresh
# data folders: tests/account/data/signup.script on the first device, which then starts again so
# the server hears its coins, and login.script on a second device. Then two servers of their own:
# one of the English edition (english.script, with its present and popups) and one that wants a newer
# game (force_update.script), and the same for the English edition (english_force_update.script).
# PNGs go to build/screenshots/.
#   tools/screenshot_accounts.sh [--offscreen] [--build-dir DIR]
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build/screenshot"
offscreen=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --offscreen) offscreen=1; shift ;;
    --build-dir) build="$(realpath -m "$2")"; shift 2 ;;
    *) echo "usage: $0 [--offscreen] [--build-dir DIR]" >&2; exit 2 ;;
  esac
done
# An existing build is used as it was configured.
[[ -f "$build/CMakeCache.txt" ]] || cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target tarvix tarvix-server -j4 > "$build/screenshot-build.log" 2>&1 || {
  tail -n 40 "$build/screenshot-build.log" >&2
  exit 1
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/xdg" SDL_AUDIODRIVER=dummy TARVIX_LOCAL_PORT="${TARVIX_LOCAL_PORT:-18443}"
admin() { "$build/server/tarvix-server" admin "$@" --data-dir "$XDG_DATA_HOME/tarvix-server" > /dev/null; }
admin add-code WINTER26 150
mkdir -p "$repo/build/screenshots"
cd "$repo/build/screenshots"
play() {  # data folder, script
  local run=(bash "$repo/tools/run_local.sh" "$build" --script "$repo/tests/account/data/$2" --window 1080x1920 --data-dir "$work/$1")
  if [[ $offscreen -eq 1 ]]; then
    SDL_VIDEODRIVER=offscreen timeout 120 "${run[@]}"
  else
    timeout 120 xvfb-run -a -s "-screen 0 1080x1920x24" "${run[@]}"
  fi
}
play first-device signup.script
play first-device restart.script
play second-device login.script
export XDG_DATA_HOME="$work/xdg-english"
admin set IsEng true
admin add-present --title "Welcome to Tarvix" --gift 30 --show-count 0 \
  --description "Thanks for playing! Here are a few coins to start with."
play english-device english.script
export XDG_DATA_HOME="$work/xdg-old-version"
admin set MinVersion 999
play old-device force_update.script
export XDG_DATA_HOME="$work/xdg-english-old-version"
admin set IsEng true
admin set MinVersion 999
play english-old-device english_force_update.script
