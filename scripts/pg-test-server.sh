#!/usr/bin/env bash
# Starts or stops a private PostgreSQL server for the tests on 127.0.0.1.
#   pg-test-server.sh start STATE_DIR   -> server running; STATE_DIR/port holds its port
#   pg-test-server.sh stop STATE_DIR
# The server runs as the postgres user when started by root, with its data in a temporary
# folder. It has the role sysdba (password from QM_DB_ADMIN_PASSWORD, default the installation's).
set -euo pipefail

action=${1:?start or stop}
state_dir=${2:?state directory}
mkdir -p "$state_dir"

pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$pg_bin" ]; then
  echo "PostgreSQL server binaries not found" >&2
  exit 1
fi

as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

stop_server() {
  [ -f "$state_dir/datadir" ] || return 0
  local data
  data=$(cat "$state_dir/datadir")
  as_server_user "$pg_bin/pg_ctl" -D "$data/db" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$data" "$state_dir/datadir" "$state_dir/port"
}

free_port() {
  local port
  for port in $(seq 55432 55532); do
    if ! (exec 3<>/dev/tcp/127.0.0.1/$port) 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

start_server() {
  stop_server
  local data port password
  data=$(mktemp -d /tmp/qm-pg-XXXXXX)
  [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$data"
  port=$(free_port)
  password=${QM_DB_ADMIN_PASSWORD:-vobrintal}
  as_server_user "$pg_bin/initdb" -D "$data/db" -U postgres -A trust -E UTF8 --no-locale >"$state_dir/initdb.log" 2>&1
  as_server_user "$pg_bin/pg_ctl" -D "$data/db" -l "$data/server.log" -w \
    -o "-p $port -k $data -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null
  echo "$data" >"$state_dir/datadir"
  as_server_user "$pg_bin/psql" -h 127.0.0.1 -p "$port" -U postgres -q -v ON_ERROR_STOP=1 \
    -c "create role sysdba login superuser password '$password'" postgres
  echo "$port" >"$state_dir/port"
  echo "PostgreSQL test server on 127.0.0.1:$port"
}

case "$action" in
  start) start_server ;;
  stop) stop_server ;;
  *) echo "usage: $0 start|stop STATE_DIR" >&2; exit 2 ;;
esac
