#!/usr/bin/env bash
# Line coverage of the fuzz targets' corpora: builds the targets with clang's
# source coverage (no sanitizers), replays each target's corpus once
# (-runs=0: seeds and tools/fuzz/corpus-work/TARGET) and reports the lines
# of engine/ and of the plain-C++ pieces the targets link.
#   bash tools/fuzz/coverage.sh [TARGET...]       (default every target)
# The report goes to stdout and to build-coverage/report.txt.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
TARGETS=("$@")
((${#TARGETS[@]})) || TARGETS=(mapload roundtrip dice readfile editing record clipboard rules journal)
OUT="${SKIRMARK_COVERAGE_DIR:-$ROOT/build-coverage}"
CXX="${CXX_FUZZ:-clang++}"
PROFDATA="$(command -v llvm-profdata || command -v llvm-profdata-14)"
COV="$(command -v llvm-cov || command -v llvm-cov-14)"
FLAGS=(-std=c++20 -O1 -g -fprofile-instr-generate -fcoverage-mapping
       -I"$ROOT/engine" -I"$ROOT/display" -I"$ROOT/dialogs" -I"$HERE")
SOURCES=("$ROOT"/engine/*.cpp "$ROOT/display/MergeMaps.cpp" "$ROOT/display/ReadFile.cpp" "$ROOT/dialogs/RollDice.cpp")
rm -rf "$OUT"
mkdir -p "$OUT/obj" "$OUT/profiles"

all_sources=("${SOURCES[@]}")
for target in "${TARGETS[@]}"; do all_sources+=("$HERE/fuzz_$target.cpp"); done
printf '%s\n' "${all_sources[@]}" |
  xargs -P "$(nproc)" -I{} sh -c 'src="$1"; shift; "$@" -fsanitize=fuzzer-no-link -c "$src" -o "'"$OUT"'/obj/$(basename "${src%.cpp}").o"' _ {} "$CXX" "${FLAGS[@]}"
objects=()
for src in "${SOURCES[@]}"; do objects+=("$OUT/obj/$(basename "${src%.cpp}").o"); done

binaries=()
for target in "${TARGETS[@]}"; do
  "$CXX" "${FLAGS[@]}" -fsanitize=fuzzer "$OUT/obj/fuzz_$target.o" "${objects[@]}" -o "$OUT/fuzz_$target"
  inputs=("$HERE/seeds/$target")
  [ -d "$HERE/corpus-work/$target" ] && inputs+=("$HERE/corpus-work/$target")
  [ "$target" = mapload ] && [ -d "$ROOT/build-fuzz/seeds-mapload" ] && inputs+=("$ROOT/build-fuzz/seeds-mapload")
  echo "== replaying $(find "${inputs[@]}" -type f | wc -l) inputs of $target" >&2
  ( cd "$OUT" && TMPDIR="$OUT" LLVM_PROFILE_FILE="$OUT/profiles/$target-%p.profraw" \
      "$OUT/fuzz_$target" -runs=0 -rss_limit_mb=4096 -timeout=300 "${inputs[@]}" ) >"$OUT/$target.log" 2>&1 || {
    tail -30 "$OUT/$target.log"; echo "replaying $target FAILED" >&2; exit 1; }
  binaries+=("$OUT/fuzz_$target")
done
"$PROFDATA" merge -sparse "$OUT"/profiles/*.profraw -o "$OUT/all.profdata"
objects_args=("${binaries[0]}")
for b in "${binaries[@]:1}"; do objects_args+=(-object "$b"); done
"$COV" report "${objects_args[@]}" -instr-profile="$OUT/all.profdata" \
    "$ROOT"/engine/*.cpp "$ROOT/display/MergeMaps.cpp" "$ROOT/display/ReadFile.cpp" "$ROOT/dialogs/RollDice.cpp" \
    | tee "$OUT/report.txt"
