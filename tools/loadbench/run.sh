#!/usr/bin/env bash
# Load benchmark of tarvix-server: GetInitialData and SendOnlineData under wrk with 100 and 256
# connections, on SQLite and (when PostgreSQL is installed) on a throw-away PostgreSQL cluster,
# beside nginx answering the same GetInitialData body on the same machine, and beside the floor
# of the server's HTTP library (tarvix-loadbench-hello: the same event loops answering that body)
# and of the other event-driven library it could use (tarvix-loadbench-hello-h2o, h2o's loop).
# Each line gives the serving process's CPU time per request, read from /proc around the run.
#   tools/loadbench/run.sh BUILD_DIR [SECONDS]      (BUILD_DIR has server/tarvix-server,
#         server/tarvix-loadbench-prepare, server/tarvix-loadbench-hello and its -h2o twin)
# LOAD_THREADS (wrk threads for GetInitialData, "1 2 4 8"), ONLINE_THREADS (for SendOnlineData,
# 4), SERVER_THREADS, WRITE_THREADS and EVENT_THREADS (the server's store, write and event-loop
# threads, its defaults), DATABASES ("sqlite postgresql") and
# PLAYERS (prepared matches, 120000) tune it; PG_FSYNC=on runs PostgreSQL durable (fsync, as in
# production) instead of the test cluster's fsync=off.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: tools/loadbench/run.sh BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-10}
load_threads=${LOAD_THREADS:-1 2 4 8}
online_threads=${ONLINE_THREADS:-4}
databases=${DATABASES:-sqlite postgresql}
players=${PLAYERS:-120000}
server="$build/server/tarvix-server"
prepare="$build/server/tarvix-loadbench-prepare"
hello="$build/server/tarvix-loadbench-hello"
hello_h2o="$build/server/tarvix-loadbench-hello-h2o"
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

# User and system clock ticks spent so far by a process and its children (nginx's workers).
cpu_ticks() {  # pid
  local total=0 pid
  for pid in "$1" $(pgrep -P "$1" || true); do
    [[ -r /proc/$pid/stat ]] || continue
    total=$((total + $(awk '{sub(/^.*\) /, ""); print $12 + $13}' "/proc/$pid/stat")))
  done
  echo "$total"
}

# wrk's figures: requests per second, the 99th percentile in milliseconds and the CPU time the
# serving process spent per request in microseconds.
measure() {  # url script body_file connections threads serving_pid
  local out before after
  before=$(cpu_ticks "$6")
  out=$(BODY_FILE="$3" THREADS="$5" wrk -t"$5" -c"$4" -d"${seconds}s" --latency -s "$2" "$1")
  after=$(cpu_ticks "$6")
  local rate p99 requests
  rate=$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")
  requests=$(awk '/requests in/ {print $1}' <<<"$out")
  p99=$(awk '$1 == "99%" {v=$2; if (v ~ /us$/) {sub(/us$/,"",v); v/=1000} else if (v ~ /ms$/) {sub(/ms$/,"",v)} else if (v ~ /s$/) {sub(/s$/,"",v); v*=1000}; print v}' <<<"$out")
  grep -E "Non-2xx|Socket errors|note:" <<<"$out" >&2 || true
  echo "$rate $p99 $(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v n="$requests" 'BEGIN {printf "%.0f", t / hz / n * 1e6}')"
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
  nginx_pid=$!
  pids+=("$nginx_pid")
  wait_healthy "http://127.0.0.1:$port" >/dev/null 2>&1 || true
  nginx_url="http://127.0.0.1:$port/Tarvix/api/Data/GetInitialData"
}

# The floors: each library's event loops answering the body the server answered, with as many
# loops as the server has.
floor_names=(hello hello-h2o)
floor_pids=()
floor_urls=()
start_floors() {  # answer_file
  local binary port loops=${EVENT_THREADS:-$(( $(nproc) / 2 ))}
  (( loops < 1 )) && loops=1
  (( loops > 8 )) && loops=8  # the server's default event loops
  for binary in "$hello" "$hello_h2o"; do
    port=$(free_port)
    "$binary" "$port" "$1" "$loops" &
    floor_pids+=($!)
    pids+=($!)
    wait_healthy "http://127.0.0.1:$port" >/dev/null 2>&1 || true
    floor_urls+=("http://127.0.0.1:$port/Tarvix/api/Data/GetInitialData")
  done
}

results=()
run_database() {  # label database
  local label=$1 database=$2 dir="$work/$1" port c t
  mkdir -p "$dir"
  "$prepare" "$database" "$levels" "$dir" "$players" >/dev/null
  local half=$((players / 2))
  head -n "$half" "$dir/online-bodies.txt" >"$dir/online-100.txt"
  tail -n +"$((half + 1))" "$dir/online-bodies.txt" >"$dir/online-256.txt"
  port=$(free_port)
  local args=(--plain-http --listen "127.0.0.1:$port" --log false --data-dir "$dir" --database "$database" --levels "$levels")
  [[ -n "${SERVER_THREADS:-}" ]] && args+=(--threads "$SERVER_THREADS")
  [[ -n "${WRITE_THREADS:-}" ]] && args+=(--write-threads "$WRITE_THREADS")
  [[ -n "${EVENT_THREADS:-}" ]] && args+=(--event-threads "$EVENT_THREADS")
  "$server" "${args[@]}" >/dev/null &
  local pid=$!
  pids+=("$pid")
  local base="http://127.0.0.1:$port"
  wait_healthy "$base"
  local initial="$base/Tarvix/api/Data/GetInitialData"
  curl -fsS -d @"$dir/initial-body.json" "$initial" >"$dir/answer.json"
  if [[ -z "${nginx_url:-}" ]]; then start_nginx "$dir/answer.json"; start_floors "$dir/answer.json"; floors_for=$label; fi
  # nginx and the server one after the other at each load, so both meet the same machine.
  for c in 100 256; do
    for t in $load_threads; do
      read -r rate p99 cpu < <(measure "$nginx_url" "$here/initial.lua" "$dir/initial-body.json" "$c" "$t" "$nginx_pid")
      results+=("nginx GetInitialData $c $t $rate $p99 $cpu -")
      if [[ $label == "$floors_for" ]]; then
        for i in "${!floor_names[@]}"; do
          read -r floor_rate p99 cpu < <(measure "${floor_urls[$i]}" "$here/initial.lua" "$dir/initial-body.json" "$c" "$t" "${floor_pids[$i]}")
          results+=("${floor_names[$i]} GetInitialData $c $t $floor_rate $p99 $cpu $(awk -v a="$floor_rate" -v b="$rate" 'BEGIN {printf "%.2f", a / b}')")
        done
      fi
      read -r server_rate p99 cpu < <(measure "$initial" "$here/initial.lua" "$dir/initial-body.json" "$c" "$t" "$pid")
      results+=("$label GetInitialData $c $t $server_rate $p99 $cpu $(awk -v a="$server_rate" -v b="$rate" 'BEGIN {printf "%.2f", a / b}')")
    done
  done
  for c in 100 256; do
    read -r rate p99 cpu < <(measure "$base/Tarvix/api/Online/SendOnlineData" "$here/online.lua" "$dir/online-$c.txt" "$c" "$online_threads" "$pid")
    results+=("$label SendOnlineData $c $online_threads $rate $p99 $cpu -")
  done
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

for database in $databases; do
  case $database in
    sqlite) run_database sqlite "sqlite:$work/sqlite/tarvix.sqlite3" ;;
    postgresql)
      source "$root/tools/pg_throwaway.sh"
      pg_throwaway_start >/dev/null
      if [[ -n "${TARVIX_TEST_PG:-}" ]]; then run_database postgresql "$TARVIX_TEST_PG"; fi ;;
    *) echo "unknown database $database (sqlite, postgresql)" >&2; exit 2 ;;
  esac
done

printf '%-11s %-15s %5s %4s %12s %9s %10s %9s\n' store operation conns load "requests/s" "p99 ms" "cpu us/req" "vs nginx"
for line in "${results[@]}"; do
  read -r a b c d e f g h <<<"$line"
  printf '%-11s %-15s %5s %4s %12s %9s %10s %9s\n' "$a" "$b" "$c" "$d" "$e" "$f" "$g" "$h"
done
