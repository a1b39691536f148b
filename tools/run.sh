#!/usr/bin/env bash
# Builds the program (installing what it needs) and starts it with the example scenario.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$ROOT/tools/setup.sh"
BUILD="${SKIRMARK_BUILD_DIR:-$ROOT/build}"
EXAMPLE="$ROOT/examples/scenarios/Crossing.scn"
if [ $# -eq 0 ] && [ -f "$EXAMPLE" ]; then set -- "$EXAMPLE"; fi
exec "$BUILD/window/skirmark" "$@"
