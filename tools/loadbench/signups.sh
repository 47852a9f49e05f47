#!/usr/bin/env bash
# Peak memory of tarvix-server while COUNT sign-ups (256) arrive at once, each hashing a password
# with argon2id (64 MiB): with the hashing pool bounded, the peak stays near a pool's worth.
#   tools/loadbench/signups.sh BUILD_DIR [HASH_THREADS]   (HASH_THREADS: the server's default when empty)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: tools/loadbench/signups.sh BUILD_DIR [HASH_THREADS]}" && pwd)
count=${COUNT:-256}
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvix-signups.XXXXXX")
pid=
cleanup() {
  if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
echo '{"game": {"SignUpsPerSource": 0}}' >"$work/config.json"
args=(--plain-http --listen "127.0.0.1:$port" --log false --data-dir "$work" --config "$work/config.json"
  --levels "$root/content/Levels/online-levels-fa.json")
[[ -n "${2:-}" ]] && args+=(--hash-threads "$2")
"$build/server/tarvix-server" "${args[@]}" >/dev/null &
pid=$!
base="http://127.0.0.1:$port"
for _ in $(seq 1 100); do curl -fsS --max-time 1 "$base/health" >/dev/null 2>&1 && break; sleep 0.1; done
before=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
start=$(date +%s.%N)
seq 1 "$count" | xargs -P "$count" -I{} curl -fsS -o /dev/null --max-time 120 "$base/Tarvix/api/Account/Register" \
  -d '{"UserName": "signup{}", "Password": "secret1", "Version": 1.0, "ClientCode": "c{}"}'
end=$(date +%s.%N)
peak=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
ok=$(sqlite3 "$work/tarvix.sqlite3" 'SELECT count(*) FROM accounts' 2>/dev/null || echo "?")
printf 'sign-ups %s (accounts %s), hash threads %s: RSS %d MiB before, peak %d MiB, %.1f s\n' "$count" "$ok" \
  "${2:-default}" $((before / 1024)) $((peak / 1024)) "$(echo "$end - $start" | bc)"
