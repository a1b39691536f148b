#!/usr/bin/env bash
# Installs the package DEB with apt, starts the installed program on
# SCENARIO in a real window on a virtual display (installing Xvfb and
# xdotool when missing), and purges the package again, checking that none of
# its files is left. Run by tools/package.sh, here or in a clean chroot.
#
#   package_check.sh DEB SCENARIO
set -uo pipefail
DEB="$1"
SCENARIO="$2"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
if dpkg-query -W -f='${Status}' skirmark 2>/dev/null | grep -q "install ok installed"; then
  echo "FAILED: skirmark is already installed here; not touching it"; exit 1
fi
extra=()
command -v Xvfb >/dev/null || extra+=(xvfb)
command -v xdotool >/dev/null || extra+=(xdotool)
((${#extra[@]})) && { $SUDO apt-get update -qq || true; }
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "$DEB" "${extra[@]}" >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log"; echo "FAILED: apt-get install"; exit 1; }
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
files=$(dpkg -L skirmark)
/usr/bin/skirmark --version | grep -q "Skirmark" || fail "the installed program does not start"
display=":$((RANDOM % 400 + 200))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY="$display" HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK" QT_QPA_PLATFORM=xcb \
  /usr/bin/skirmark "$SCENARIO" >"$WORK/program.log" 2>&1 &
program=$!
shown=0
for _ in $(seq 1 50); do
  if DISPLAY="$display" xdotool search --name "Skirmark" >/dev/null 2>&1; then shown=1; break; fi
  sleep 0.2
done
((shown)) || { cat "$WORK/program.log"; fail "the installed program showed no window"; }
kill "$program" 2>/dev/null; wait "$program" 2>/dev/null
kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y -qq skirmark >"$WORK/purge.log" 2>&1 ||
  { cat "$WORK/purge.log"; fail "apt-get purge"; }
[ -z "$(dpkg-query -W -f='${Status}' skirmark 2>/dev/null | grep -v 'not-installed')" ] ||
  fail "skirmark is still known to dpkg after the purge"
for f in $files; do
  [ -f "$f" ] && fail "left behind after the purge: $f"
done
if ((failures)); then exit 1; fi
echo "installed, started in a window and purged cleanly"
