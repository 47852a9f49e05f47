#!/usr/bin/env bash
# Runs the game against a local game server: starts BUILD_DIR's tarvix-server in the background
# (its data, the SQLite file and the self-signed certificate under the XDG data folder), waits
# until it is healthy, points the game at it trusting that certificate and no other, runs
# BUILD_DIR/app/tarvix with the remaining arguments, and stops the server when the game exits.
#   tools/run_local.sh build/release [game arguments]
# TARVIX_LOCAL_PORT chooses the port (8443).
set -euo pipefail
build=${1:?usage: tools/run_local.sh BUILD_DIR [game arguments]}
shift
server="$build/server/tarvix-server"
app="$build/app/tarvix"
for program in "$server" "$app"; do
  [[ -x "$program" ]] || { echo "$program is not built" >&2; exit 1; }
done
data="${XDG_DATA_HOME:-$HOME/.local/share}/tarvix-server"
port="${TARVIX_LOCAL_PORT:-8443}"
mkdir -p "$data"

"$server" --data-dir "$data" --listen "127.0.0.1:$port" >>"$data/server.log" 2>&1 &
server_pid=$!
stop_server() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}
trap stop_server EXIT

# The certificate exists once the server has started; /health answers once it serves.
for _ in $(seq 1 100); do
  if [[ -f "$data/tls-cert.pem" ]] &&
     curl -fsS --max-time 1 --cacert "$data/tls-cert.pem" "https://127.0.0.1:$port/health" >/dev/null 2>&1; then
    break
  fi
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "tarvix-server did not start; the end of $data/server.log:" >&2
    tail -5 "$data/server.log" >&2
    exit 1
  fi
  sleep 0.1
done

export TARVIX_SERVER_URL="https://127.0.0.1:$port/Tarvix"
export TARVIX_SERVER_ADDRESS="$TARVIX_SERVER_URL"
export TARVIX_SERVER_CA="$data/tls-cert.pem"
status=0
"$app" "$@" || status=$?
exit "$status"
