#!/usr/bin/env bash
# Builds everything (installing what it needs) and runs every test, without a display.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/tools/setup.sh"
BUILD="${SKIRMARK_BUILD_DIR:-$ROOT/build}"
export QT_QPA_PLATFORM=offscreen
# A test that fails runs once more: the real-window scripts wait on a shared
# display and, on a loaded machine, now and then lose a key; a fault fails twice.
ctest --test-dir "$BUILD" --output-on-failure --timeout 300 -j"$(nproc)" --repeat until-pass:2
