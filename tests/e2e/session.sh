# What the real-window scripts share, sourced by each of them: a session of
# its own (a work folder, a home, settings and a virtual X display with a
# window manager), the program started in it, and the ways a person waits
# and acts. Every wait is for a condition (a window with a given title, a
# file, the program and the display at rest) polled with a generous limit,
# so a slow or loaded machine only makes a script slower.
#
#   require TOOL...          exits 77 (skipped) unless every TOOL is installed
#   start_session            WORK, HOME, XDG_* of its own; Xvfb and openbox; DISPLAY
#   start_program ARGS...    SKIRMARK ARGS in the background: APP, output in PROGRAM_LOG
#   wait_until WHAT CMD...   polls CMD until it succeeds, else fails after LIMIT seconds
#   wait_for_window TITLE    until the window of that title has the keyboard, and rests
#   wait_for_main            the same for the main window, whatever it shows
#   settle                   until the program, the window manager and the display rest
#   keys KEY...              keys pressed one after another, each followed by settle
#   typed TEXT               text typed, then settle
#   shot NAME                a screenshot SHOTS/NAME.png, when SHOTS is given
#   map_origin               "X Y": the map's top-left corner on the screen
#   hex_centre X Y           "X Y": the centre of hex (X, Y) at zoom level 8 from X0, Y0
#   fail MESSAGE             says what failed, where, and the program's output; exits 1
#
# The script sets SKIRMARK (the program) and may set SHOTS (a folder for
# screenshots), LIMIT (seconds any one step may take, 60 unless given) and
# SCREEN (the display's size, 1280x1024x24 unless given). A script with more
# to end (a server of its own) defines session_extra_cleanup, which runs
# first when the script ends.

LIMIT="${LIMIT:-60}"
SCREEN="${SCREEN:-1280x1024x24}"
SHOTS="${SHOTS:-}"
PIDS=()
PROGRAM_LOG=/dev/null

require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

session_extra_cleanup() { :; }
session_cleanup() {
  local pid
  session_extra_cleanup
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  [ -n "${WORK:-}" ] && rm -rf "$WORK"
}

fail() {
  echo "FAILED: $*"
  echo "active window: $(xdotool getactivewindow getwindowname 2>/dev/null)"
  if [ -n "$SHOTS" ] && command -v import >/dev/null; then
    import -window root "$SHOTS/failed.png" 2>/dev/null && echo "screen: $SHOTS/failed.png"
  fi
  echo "--- program output"
  cat "$WORK"/program*.log 2>/dev/null
  exit 1
}

wait_until() {
  local what="$1"
  shift
  local deadline=$((SECONDS + LIMIT))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS >= deadline)) && fail "waited ${LIMIT} s for $what"
    sleep 0.1
  done
}

running() { kill -0 "$1" 2>/dev/null; }
not_running() { ! kill -0 "$1" 2>/dev/null; }
exists() { [ -s "$1" ]; }
active_is() { [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]; }
main_active() { [[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" == "Skirmark Mapping System"* ]]; }

# At rest: every thread of the display, the window manager and the program
# asleep (state S), waiting for something to do, three looks in a row:
# whatever was sent has been taken and answered. A thread that has work, or
# waits for a processor to do it on, is running (R); one waiting for the disk
# is in D. Left out are the threads with which Qt's file dialogs read
# folders on the side, which the program does not wait for. A program that
# has ended rests too. One look is one awk over the threads' stat files.
at_rest() {
  local look pid stats
  for look in 1 2 3; do
    stats=()
    for pid in "$XVFB" "$OPENBOX" "${APP:-}"; do
      [ -n "$pid" ] && stats+=(/proc/"$pid"/task/*/stat)
    done
    # A process gone since leaves its pattern unmatched: nothing to look at.
    for pid in "${!stats[@]}"; do [[ "${stats[$pid]}" == *'*'* ]] && unset "stats[$pid]"; done
    ((${#stats[@]})) || return 0
    awk '{
      name = substr($0, index($0, "(") + 1); state = substr(name, index(name, ") ") + 2, 1)
      name = substr(name, 1, index(name, ") ") - 1)
      if (name != "QFileInfoGather" && name != "Thread (pooled)" && state != "S" && state != "Z") busy = 1
    } END { exit busy }' "${stats[@]}" 2>/dev/null || return 1
    sleep 0.03
  done
}
settle() { wait_until "the program and the display to rest" at_rest; }

wait_for_window() {
  wait_until "the window '$1'" active_is "$1"
  settle
}
wait_for_main() {
  wait_until "the main window" main_active
  settle
}

# Each key waits for the program to have taken the one before: a menu opened
# by one key is open for the next, however slowly it opens.
keys() {
  local key
  for key in "$@"; do
    xdotool key "$key"
    settle
  done
}
typed() {
  xdotool type --delay 20 "$1"
  settle
}
shot() {
  [ -n "$SHOTS" ] || return 0
  settle
  import -window root "$SHOTS/$1.png"
}

start_session() {
  WORK="$(mktemp -d)"
  trap session_cleanup EXIT
  # A home of its own: the user's settings are never read or written. The
  # work folder is the home, where the file dialogs start: the scripts type
  # names in it, not whole paths, because Qt's file dialog lists every
  # folder of a path as it is typed (/tmp, with the files of every program
  # of the machine, costs it a minute under load).
  export HOME="$WORK" XDG_CONFIG_HOME="$WORK/config" XDG_RUNTIME_DIR="$WORK/runtime" XDG_STATE_HOME="$WORK/state"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  # The display: the first free number, told by Xvfb itself.
  Xvfb -displayfd 3 -screen 0 "$SCREEN" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
  XVFB=$!
  PIDS+=("$XVFB")
  wait_until "the X display" exists "$WORK/display"
  DISPLAY=":$(head -n1 "$WORK/display")"
  export DISPLAY
  openbox >"$WORK/openbox.log" 2>&1 &
  OPENBOX=$!
  PIDS+=("$OPENBOX")
  # The window manager has taken the root window over.
  if command -v xprop >/dev/null; then
    wait_until "the window manager" eval "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"
  fi
}

start_program() {
  PROGRAM_LOG="$WORK/program.log"
  "$SKIRMARK" "$@" >>"$PROGRAM_LOG" 2>&1 &
  APP=$!
  PIDS+=("$APP")
}

# The map's top-left corner: the first pixel of the normal board's green,
# with 40 pixels of it in a row.
map_origin() {
  settle
  import -window root "$WORK/screen.png"
  convert "$WORK/screen.png" "ppm:$WORK/screen.ppm"
  python3 - "$WORK/screen.ppm" <<'EOF'
import sys
data = open(sys.argv[1], 'rb').read()
header = data.split(b'\n', 3)
w, h = map(int, header[1].split())
pixels = header[3]
board = bytes((32, 128, 0))
for y in range(h):
    row = pixels[3 * w * y:3 * w * (y + 1)]
    if board * 40 in row:
        x = next(x for x in range(w) if row[3 * x:3 * x + 3] == board)
        print(x, y)
        break
EOF
}

# The centre of hex (X, Y) at zoom level 8: hexes 768 twips across, columns
# 576 apart, even columns 384 lower, 15 twips a pixel; from the map's corner X0, Y0.
hex_centre() {
  python3 -c "print(int($X0 + (($1 - 1) * 576 + 384) / 15), int($Y0 + (($2 - 1) * 768 + 384 + (384 if $1 % 2 == 0 else 0)) / 15))"
}
