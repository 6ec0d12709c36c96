#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests: run by an unprivileged user, listening on
# 127.0.0.1 at a free port with password login, removed again by "stop".
#   scripts/pg-cluster.sh start DIR   -> prints the environment lines for the tests
#   scripts/pg-cluster.sh stop DIR
set -euo pipefail
action=$1
dir=$2
pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
runas=()
owner=postgres
if [ "$(id -u)" -eq 0 ]; then
    id "$owner" >/dev/null 2>&1 || useradd --system --no-create-home "$owner"
    runas=(runuser -u "$owner" --)
fi

case "$action" in
start)
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown "$owner" "$dir"
    password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])' 2>/dev/null || echo 54329)
    printf '%s\n' "$password" >"$dir/pwfile"
    [ "$(id -u)" -eq 0 ] && chown "$owner" "$dir/pwfile"
    "${runas[@]}" "$pgbin/initdb" -D "$dir/data" -U brex --pwfile="$dir/pwfile" \
        --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1
    rm -f "$dir/pwfile"
    "${runas[@]}" "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
        -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$dir -c fsync=off -c max_connections=60" \
        start >/dev/null
    echo "BREX_TEST_PG_SERVER=127.0.0.1:$port"
    echo "BREX_TEST_PG_USER=brex"
    echo "BREX_TEST_PG_PASSWORD=$password"
    ;;
stop)
    if [ -d "$dir/data" ]; then
        "${runas[@]}" "$pgbin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
    fi
    rm -rf "$dir"
    ;;
esac
