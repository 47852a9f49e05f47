#!/usr/bin/env bash
# Load benchmark of tarvix-server: GetInitialData and SendOnlineData under wrk with 100 and 256
# connections, on SQLite and (when PostgreSQL is installed) on a throw-away PostgreSQL cluster,
# beside nginx answering the same GetInitialData body on the same machine.
#   tools/loadbench/run.sh BUILD_DIR [SECONDS]      (BUILD_DIR has server/tarvix-server and
#                                                     server/tarvix-loadbench-prepare)
# THREADS (wrk threads, 4), SERVER_THREADS (request threads, the server's default) and PLAYERS
# (prepared matches, 120000) tune it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: tools/loadbench/run.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-10}
export THREADS=${THREADS:-4}
players=${PLAYERS:-120000}
server="$build/server/tarvix-server"
prepare="$build/server/tarvix-loadbench-prepare"
levels="$root/content/Levels/online-levels-fa.json"
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvix-loadbench.XXXXXX")
pids=()
main_pid=$BASHPID
cleanup() {
  [[ $BASHPID == "$main_pid" ]] || return 0  # subshells of $(...) must not stop anything
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  [[ "$(type -t pg_throwaway_stop)" == function ]] && pg_throwaway_stop
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

wait_healthy() {
  for _ in $(seq 1 100); do
    curl -fsS --max-time 1 "$1/health" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "no answer from $1" >&2
  return 1
}

# wrk's figures: requests per second and the 99th percentile in milliseconds.
measure() {  # url script body_file connections
  local out
  out=$(BODY_FILE="$3" wrk -t"$THREADS" -c"$4" -d"${seconds}s" --latency -s "$2" "$1")
  local rate p99
  rate=$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {v=$2; if (v ~ /us$/) {sub(/us$/,"",v); v/=1000} else if (v ~ /ms$/) {sub(/ms$/,"",v)} else if (v ~ /s$/) {sub(/s$/,"",v); v*=1000}; print v}' <<<"$out")
  grep -E "Non-2xx|Socket errors|note:" <<<"$out" >&2 || true
  echo "$rate $p99"
}

start_nginx() {  # answer_file; sets nginx_url
  local port dir="$work/nginx"
  port=$(free_port)
  mkdir -p "$dir/logs"
  local body
  body=$(sed -e 's/\\/\\\\/g' -e "s/'/\\\\'/g" "$1")
  cat >"$dir/nginx.conf" <<CONF
worker_processes auto;
pid $dir/nginx.pid;
error_log $dir/logs/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  server {
    listen 127.0.0.1:$port;
    location / { default_type application/json; return 200 '$body'; }
  }
}
CONF
  nginx -p "$dir" -c "$dir/nginx.conf" -g 'daemon off;' &
  pids+=($!)
  wait_healthy "http://127.0.0.1:$port" >/dev/null 2>&1 || true
  nginx_url="http://127.0.0.1:$port/Tarvix/api/Data/GetInitialData"
}

declare -A nginx_rate
results=()
run_database() {  # label database
  local label=$1 database=$2 dir="$work/$1" port
  mkdir -p "$dir"
  "$prepare" "$database" "$levels" "$dir" "$players" >/dev/null
  local half=$((players / 2))
  head -n "$half" "$dir/online-bodies.txt" >"$dir/online-100.txt"
  tail -n +"$((half + 1))" "$dir/online-bodies.txt" >"$dir/online-256.txt"
  port=$(free_port)
  local args=(--plain-http --listen "127.0.0.1:$port" --log false --data-dir "$dir" --database "$database" --levels "$levels")
  [[ -n "${SERVER_THREADS:-}" ]] && args+=(--threads "$SERVER_THREADS")
  "$server" "${args[@]}" >/dev/null &
  local pid=$!
  pids+=("$pid")
  local base="http://127.0.0.1:$port"
  wait_healthy "$base"
  local initial="$base/Tarvix/api/Data/GetInitialData"
  curl -fsS -d @"$dir/initial-body.json" "$initial" >"$dir/answer.json"
  if [[ -z "${nginx_rate[100]:-}" ]]; then
    start_nginx "$dir/answer.json"
    for c in 100 256; do
      read -r rate p99 < <(measure "$nginx_url" "$here/initial.lua" "$dir/initial-body.json" "$c")
      nginx_rate[$c]=$rate
      results+=("nginx GetInitialData $c $rate $p99 -")
    done
  fi
  for c in 100 256; do
    read -r rate p99 < <(measure "$initial" "$here/initial.lua" "$dir/initial-body.json" "$c")
    results+=("$label GetInitialData $c $rate $p99 $(awk -v a="$rate" -v b="${nginx_rate[$c]}" 'BEGIN {printf "%.2f", a / b}')")
  done
  for c in 100 256; do
    read -r rate p99 < <(measure "$base/Tarvix/api/Online/SendOnlineData" "$here/online.lua" "$dir/online-$c.txt" "$c")
    results+=("$label SendOnlineData $c $rate $p99 -")
  done
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

run_database sqlite "sqlite:$work/sqlite/tarvix.sqlite3"
source "$root/tools/pg_throwaway.sh"
pg_throwaway_start >/dev/null
if [[ -n "${TARVIX_TEST_PG:-}" ]]; then run_database postgresql "$TARVIX_TEST_PG"; fi

printf '%-11s %-15s %5s %12s %9s %15s\n' store operation conns "requests/s" "p99 ms" "ratio to nginx"
for line in "${results[@]}"; do
  read -r a b c d e f <<<"$line"
  printf '%-11s %-15s %5s %12s %9s %15s\n' "$a" "$b" "$c" "$d" "$e" "$f"
done
