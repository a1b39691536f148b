#!/usr/bin/env bash
# A Prosody XMPP server of the tests' own, on 127.0.0.1 with a free port:
# a VirtualHost localhost, a multi-user chat service conference.localhost,
# TLS required with a self-signed certificate, and the accounts asked for;
# an HTTP upload service upload.localhost (XEP-0363) on a second free port,
# plain http on 127.0.0.1, taking files of at most 1 MB and at most 1 MB a
# day from each account (so that a second large upload is refused).
#
#   prosody_server.sh start DIR USER:PASSWORD...   prints "PORT PID" when it answers
#   prosody_server.sh stop DIR                     stops it by its process id
#
# DIR holds the configuration, the certificate (DIR/ca.crt, for --ca-file),
# the upload service's port (DIR/http_port),
# the data and the log. Started as root, the server runs as the prosody user.
set -euo pipefail
command="$1"
DIR="$2"
shift 2
if [ "$command" = stop ]; then
  if [ -f "$DIR/server.pid" ]; then
    pid=$(cat "$DIR/server.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$DIR/server.pid"
  fi
  exit 0
fi
[ "$command" = start ] || { echo "usage: $0 start|stop DIR [USER:PASSWORD...]" >&2; exit 64; }
command -v prosody >/dev/null || { echo "prosody is not installed" >&2; exit 77; }
mkdir -p "$DIR/data"
# The port: the one given before (a restart keeps it), else a free one.
if [ -f "$DIR/port" ]; then
  port=$(cat "$DIR/port")
else
  port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  echo "$port" >"$DIR/port"
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])' >"$DIR/http_port"
fi
http_port=$(cat "$DIR/http_port")
if [ ! -f "$DIR/localhost.crt" ]; then
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=localhost" \
    -addext "subjectAltName=DNS:localhost,DNS:conference.localhost" \
    -keyout "$DIR/localhost.key" -out "$DIR/localhost.crt" >/dev/null 2>&1
  cp "$DIR/localhost.crt" "$DIR/ca.crt"
fi
cat >"$DIR/prosody.cfg.lua" <<CFG
pidfile = "$DIR/prosody.pid"
data_path = "$DIR/data"
interfaces = { "127.0.0.1" }
c2s_ports = { $port }
c2s_direct_tls_ports = {}
s2s_ports = {}
http_ports = { $http_port }
http_interfaces = { "127.0.0.1" }
https_ports = {}
admin_interfaces = {}
modules_enabled = { "roster", "saslauth", "tls", "disco", "ping", "register" }
modules_disabled = { "s2s", "offline", "c2s_direct_tls", "admin_shell" }
allow_registration = false
c2s_require_encryption = true
authentication = "internal_hashed"
storage = "internal"
log = { info = "$DIR/prosody.log", error = "$DIR/prosody.err" }
ssl = { key = "$DIR/localhost.key", certificate = "$DIR/localhost.crt" }
VirtualHost "localhost"
Component "conference.localhost" "muc"
  restrict_room_creation = false
  muc_room_default_history_length = 200
Component "upload.localhost" "http_file_share"
  http_host = "127.0.0.1"
  http_file_share_size_limit = 1024 * 1024
  http_file_share_daily_quota = 1024 * 1024
CFG
as_server=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R prosody:prosody "$DIR"
  chmod 755 "$DIR"
  as_server=(runuser -u prosody --)
fi
for account in "$@"; do
  user=${account%%:*}
  password=${account#*:}
  "${as_server[@]}" prosodyctl --config "$DIR/prosody.cfg.lua" register "$user" localhost "$password" >/dev/null
done
"${as_server[@]}" prosody --config "$DIR/prosody.cfg.lua" -F >"$DIR/stdout.log" 2>&1 &
pid=$!
echo "$pid" >"$DIR/server.pid"
for _ in $(seq 1 100); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
    echo "$port $pid"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
cat "$DIR/stdout.log" "$DIR/prosody.err" 2>/dev/null >&2 || true
echo "prosody did not start" >&2
kill "$pid" 2>/dev/null || true
exit 1
