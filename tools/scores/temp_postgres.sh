#!/usr/bin/env bash
# A throwaway PostgreSQL for the score server's tests and bench, on loopback.
#   temp_postgres.sh start   prints "FOLDER URL" once it takes connections
#   temp_postgres.sh stop FOLDER
# As root the server runs as nobody: PostgreSQL refuses to run as root.
set -euo pipefail
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -n "$bin" ] || { echo "temp_postgres: Debian's postgresql is not installed" >&2; exit 1; }
as=()
user=$(id -un)
if [ "$(id -u)" = 0 ]; then as=(runuser -u nobody --); user=nobody; fi

case "${1:-}" in
start)
  dir=$(mktemp -d /tmp/morvane-pg.XXXXXX)
  chmod 755 "$dir"
  [ "$user" = nobody ] && chown nobody: "$dir"
  "${as[@]}" "$bin/initdb" -D "$dir/data" -U morvane --auth=trust -E UTF8 --no-sync > "$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; exit 1; }
  # A few random private ports, in case one is taken.
  for _ in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 20000))
    if "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
        -o "-p $port -k $dir -c listen_addresses=127.0.0.1 -c max_connections=200" start > /dev/null; then
      echo "$dir postgresql://morvane@127.0.0.1:$port/postgres"
      exit 0
    fi
  done
  cat "$dir/server.log" >&2
  exit 1
  ;;
stop)
  dir=${2:?folder}
  case "$dir" in /tmp/morvane-pg.*) ;; *) echo "temp_postgres: not one of ours: $dir" >&2; exit 2 ;; esac
  "${as[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop > /dev/null 2>&1 || true
  rm -rf "$dir"
  ;;
*)
  echo "usage: temp_postgres.sh start | stop FOLDER" >&2
  exit 2
  ;;
esac
