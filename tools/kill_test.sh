#!/usr/bin/env bash
# The kill test of crash recovery at length: a window works on a scenario,
# a new map sheet or a game and is killed with SIGKILL at random moments of
# its steps, saves and exports, KILLS times (50 unless given); every time the
# next start must give back exactly the last step made, no file may be torn
# and none left behind. The test suite runs the same test with 10 kills.
#
#   bash tools/kill_test.sh [KILLS]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${SKIRMARK_BUILD_DIR:-$ROOT/build}"
cmake --build "$BUILD" -j"$(nproc)" --target test_kill_recovery edit_until_killed
QT_QPA_PLATFORM=offscreen SKIRMARK_KILLS="${1:-50}" "$BUILD/tests/test_kill_recovery"
