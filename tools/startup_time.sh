#!/usr/bin/env bash
# Times the game's start to its first frame beside a bare SDL window's, taking turns, under Xvfb
# on the default renderer, each start with a fresh data folder (every Persian catalog loaded).
#
#   tools/startup_time.sh [RUNS]     (default 10; builds build/screenshot, the Release app)
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$repo/build/screenshot"

if [[ "${1:-}" != --inside ]]; then
  runs="${1:-10}"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build "$build" --target tarvix > "$work/build.log" 2>&1 || { tail -n 40 "$work/build.log" >&2; exit 1; }
  cc -O2 -shared -fPIC "$repo/tools/startup/first_present.c" -o "$work/first_present.so" -ldl
  cc -O2 "$repo/tools/startup/bare_window.c" -o "$work/bare_window" $(sdl2-config --cflags --libs)
  xvfb-run -a -s "-screen 0 1080x1920x24" bash "$0" --inside "$runs" "$work"
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  exit 0
fi

runs="$2"
work="$3"

# One start: milliseconds from just before exec to the first present.
start_ms() {
  local began line
  began=$(date +%s.%N)
  line=$(LD_PRELOAD="$work/first_present.so" SDL_AUDIODRIVER=dummy "$@" 2>&1 | grep '^first-present ' || true)
  [[ -n $line ]] || { echo "no frame from $1" >&2; exit 1; }
  echo "(${line#first-present } - $began) * 1000" | bc
}

bare=() game=()
for ((i = 0; i < runs; ++i)); do
  bare+=("$(start_ms "$work/bare_window")")
  game+=("$(start_ms "$build/app/tarvix" --data-dir "$(mktemp -d -p "$work")" --window 1080x1920)")
done

report() {
  local who="$1"; shift
  printf '%s: median %.0f ms to the first frame over %d starts (%s)\n' "$who" \
    "$(printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}')" \
    "$#" "$(printf '%.0f ' "$@")"
}
report "bare SDL window" "${bare[@]}"
report "the game" "${game[@]}"
