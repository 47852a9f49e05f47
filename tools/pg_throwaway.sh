# Starts a private PostgreSQL cluster in a temporary folder and exports TARVIX_TEST_PG
# (a connection string) for the store tests. Without PostgreSQL installed it does nothing.
pg_throwaway_start() {
  local bindir
  bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
  [[ -x "$bindir/initdb" ]] || { echo "PostgreSQL not installed; its store tests are skipped"; return 0; }
  PG_DIR=$(mktemp -d /tmp/tarvix-pg.XXXXXX)
  local run=()
  if [[ $(id -u) -eq 0 ]]; then chown postgres "$PG_DIR"; run=(runuser -u postgres --); fi
  "${run[@]}" "$bindir/initdb" -D "$PG_DIR/data" -A trust -U tarvix >/dev/null
  "${run[@]}" "$bindir/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/log" -w \
    -o "-k $PG_DIR -c listen_addresses='' -c fsync=off" start >/dev/null
  "${run[@]}" "$bindir/createdb" -h "$PG_DIR" -U tarvix tarvix_test
  export TARVIX_TEST_PG="host=$PG_DIR user=tarvix dbname=tarvix_test"
  PG_RUN=("${run[@]}"); PG_BIN=$bindir
}
pg_throwaway_stop() {
  [[ -n "${PG_DIR:-}" ]] || return 0
  "${PG_RUN[@]}" "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m immediate stop >/dev/null || true
  rm -rf "$PG_DIR"
}
