# Starts a private PostgreSQL cluster in a temporary folder and exports TARVIX_TEST_PG (a
# connection string) for the server's store tests; pg_throwaway_stop removes it again. It runs
# without fsync, for speed; PG_FSYNC=on makes it durable, as a production server is.
# Without PostgreSQL, or when the cluster cannot start, it says so and the tests skip.
# Meant to be sourced: it never ends the calling script.
pg_throwaway_start() {
  local bindir
  bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1) || true
  if [[ ! -x "$bindir/initdb" ]]; then
    echo "PostgreSQL not installed; its store tests are skipped"
    return 0
  fi
  PG_BIN=$bindir
  PG_RUN=()
  PG_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tarvix-pg.XXXXXX")
  # PostgreSQL refuses to run as root: CI runs as root, so the cluster runs as "postgres".
  if [[ $(id -u) -eq 0 ]]; then
    if ! id postgres >/dev/null 2>&1; then
      echo "running as root without a postgres user; the PostgreSQL store tests are skipped"
      rm -rf "$PG_DIR"; unset PG_DIR
      return 0
    fi
    chown postgres "$PG_DIR"
    PG_RUN=(runuser -u postgres --)
  fi
  if ! "${PG_RUN[@]}" "$PG_BIN/initdb" -D "$PG_DIR/data" -A trust -U tarvix >"$PG_DIR/initdb.log" 2>&1 ||
     ! "${PG_RUN[@]}" "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/log" -w -t 60 \
         -o "-k $PG_DIR -c listen_addresses='' -c fsync=${PG_FSYNC:-off} -c max_connections=200" start >/dev/null ||
     ! "${PG_RUN[@]}" "$PG_BIN/createdb" -h "$PG_DIR" -U tarvix tarvix_test; then
    echo "the throw-away PostgreSQL cluster did not start (see below); its store tests are skipped"
    cat "$PG_DIR/initdb.log" "$PG_DIR/log" 2>/dev/null | tail -20
    pg_throwaway_stop
    return 0
  fi
  export TARVIX_TEST_PG="host=$PG_DIR user=tarvix dbname=tarvix_test"
  echo "throw-away PostgreSQL cluster in $PG_DIR"
}

pg_throwaway_stop() {
  [[ -n "${PG_DIR:-}" ]] || return 0
  if [[ -f "$PG_DIR/data/postmaster.pid" ]]; then
    "${PG_RUN[@]}" "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m immediate stop >/dev/null 2>&1 || true
  fi
  rm -rf "$PG_DIR"
  unset PG_DIR TARVIX_TEST_PG
}
