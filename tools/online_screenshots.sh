#!/usr/bin/env bash
# An online visit (tests/online/data/match.script unless --script names another) against a real
# tarvix-server: a fresh server on a loopback port with the script's small demo catalog and
# 20-second matches, then tools/screenshot.sh with the game pointed at it. Other options
# (--offscreen, --data-dir DIR) go to tools/screenshot.sh; --set NAME VALUE sets a game setting
# of the server first. PNGs go to build/screenshots/.
#   tools/online_screenshots.sh [--offscreen] [--data-dir DIR] [--script FILE] [--set NAME VALUE]...
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
script="$repo/tests/online/data/match.script"
passed=()
app=(--seed 3)
settings=()
while [[ $# -gt 0 ]]; do
  case "$1" in
    --script) script="$(realpath "$2")"; shift 2 ;;
    --data-dir) app+=(--data-dir "$2"); shift 2 ;;
    --set) settings+=("$2" "$3"); shift 3 ;;
    *) passed+=("$1"); shift ;;
  esac
done
build="$repo/build/screenshot"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$build" --target tarvix-server tarvix -j4 > "$build/online-build.log" 2>&1 || { tail -n 40 "$build/online-build.log" >&2; exit 1; }

data="$(mktemp -d)"
port="${TARVIX_ONLINE_PORT:-0}"  # 0: a free port, so runs side by side never share a server
server=("$build/server/tarvix-server" --data-dir "$data" --plain-http --listen "127.0.0.1:$port"
        --levels "$repo/tests/online/data/demo-levels.json")
"${server[@]}" admin set OnlineConfig.GameTime 20 > /dev/null
# A script plays on fixed frames, faster than the wall clock the server judges by: its records
# would come before the match could have ended.
"${server[@]}" admin set RecordSlack 60 > /dev/null
for ((i = 0; i < ${#settings[@]}; i += 2)); do
  "${server[@]}" admin set "${settings[i]}" "${settings[i + 1]}" > /dev/null
done
"${server[@]}" > "$data/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; rm -rf "$data"' EXIT
url=""
for _ in $(seq 1 100); do
  kill -0 "$server_pid" 2>/dev/null || { cat "$data/server.log" >&2; exit 1; }
  url=$(sed -n 's/^tarvix-server listening on \(http[^ ]*\)$/\1/p' "$data/server.log")
  [[ -n "$url" ]] && curl -fsS --max-time 1 "${url%/Tarvix}/health" > /dev/null 2>&1 && break
  sleep 0.1
done
[[ -n "$url" ]] || { echo "the server did not start" >&2; cat "$data/server.log" >&2; exit 1; }
TARVIX_SERVER_URL="$url" "$repo/tools/screenshot.sh" --build-dir "$build" "${passed[@]}" "$script" "${app[@]}"
