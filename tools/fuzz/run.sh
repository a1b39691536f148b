#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs them, as many at once as there are cores.
#   bash tools/fuzz/run.sh [SECONDS] [TARGET...]     (default 600 seconds each, every target)
# Targets:
#   mapload    reading, checking and decoding map files (grids up to 2 x 2)
#   roundtrip  load up to 3 x 3 areas with flips, mirrors and seams, write,
#              reopen, write: the second and third writes must be the same bytes
#   dice       the dice grammar
#   readfile   reading real files of up to 1 MB through the program's reader
#   editing    the map-sheet editor's tools, undo, new sheets and saving a
#              sheet and reading it back, range and line of sight between
#              hexes, and the elevation-change search, on a small battlefield
#   record     reading game files (their check chain, every kind of step,
#              replaying them), and writing the good part and reading it back
#   clipboard  the map-sheet editor's copies: clipboard text read as map
#              records, written again, flipped, mirrored and pasted
#   table      the reader of what a shared table's room says
#   rules      reading rules files, writing them back, and the sight verdicts
#              and cheapest moves they give on a small battlefield
#   journal    reading the journal of unsaved changes, writing it again
# Each corpus grows in tools/fuzz/corpus-work/TARGET (not kept in git),
# starting from tools/fuzz/seeds/TARGET; crashes land in tools/fuzz/crashes/.
# The last lines give each target's executions and seconds.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
SECONDS_TO_RUN="${1:-600}"
shift || true
TARGETS=("$@")
((${#TARGETS[@]})) || TARGETS=(mapload roundtrip dice readfile editing record clipboard table rules journal)
OUT="${SKIRMARK_FUZZ_DIR:-$ROOT/build-fuzz}"
CXX="${CXX_FUZZ:-clang++}"
FLAGS=(-std=c++20 -O1 -g -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS
       -fsanitize=address,undefined -fno-sanitize-recover=undefined
       -I"$ROOT/engine" -I"$ROOT/display" -I"$ROOT/dialogs" -I"$HERE")
mkdir -p "$OUT/obj" "$HERE/crashes"

# The code under test: the engine and the few plain-C++ pieces above it.
SOURCES=("$ROOT"/engine/*.cpp "$ROOT/display/MergeMaps.cpp" "$ROOT/display/ReadFile.cpp" "$ROOT/dialogs/RollDice.cpp")
newest_header=$(ls -t "$ROOT"/engine/*.h "$ROOT"/display/*.h "$ROOT"/dialogs/*.h "$HERE"/*.h | head -1)
compile() {  # source -> object, again only when it or a header is newer
  local src="$1" obj="$OUT/obj/$(basename "${1%.cpp}").o"
  if [ ! -f "$obj" ] || [ "$src" -nt "$obj" ] || [ "$newest_header" -nt "$obj" ]; then
    "$CXX" "${FLAGS[@]}" -fsanitize=fuzzer-no-link -c "$src" -o "$obj"
  fi
}
export -f compile
export CXX OUT newest_header
export FLAGS_TEXT="${FLAGS[*]}"
jobs="$(nproc)"
for src in "${SOURCES[@]}" "${TARGETS[@]/#/$HERE/fuzz_}"; do
  [[ "$src" == *.cpp ]] || src="$src.cpp"
  echo "$src"
done | xargs -P "$jobs" -I{} bash -c 'read -ra FLAGS <<<"$FLAGS_TEXT"; compile "$@"' _ {}
objects=()
for src in "${SOURCES[@]}"; do objects+=("$OUT/obj/$(basename "${src%.cpp}").o"); done

# The map targets start from the example sheets and the test fixtures too.
mkdir -p "$HERE/seeds/mapload"
for f in "$ROOT"/examples/maps/*.map "$ROOT"/tests/data/mapfiles/*.map; do
  [ -f "$f" ] || continue
  seed="$OUT/seeds-mapload/$(basename "$f")"
  mkdir -p "$OUT/seeds-mapload"
  [ -f "$seed" ] || { printf '\0' > "$seed"; cat "$f" >> "$seed"; }
done

declare -A MAX_LEN=([mapload]=65536 [roundtrip]=131072 [dice]=256 [readfile]=1048576 [editing]=16384 [record]=65536 [clipboard]=65536 [table]=8192 [rules]=4096 [journal]=16384)
# fuzz_one TARGET: one target for SECONDS_TO_RUN on its corpus; its summary
# line goes to $OUT/fuzz_TARGET.summary, its output to $OUT/fuzz_TARGET.log.
fuzz_one() {
  local target="$1"
  local work="$HERE/corpus-work/$target"
  mkdir -p "$work"
  local seeds=("$HERE/seeds/$target")
  [ "$target" = mapload ] && seeds+=("$OUT/seeds-mapload")
  local dict=()
  case "$target" in
    dice) ;;
    rules) dict=(-dict="$HERE/rules.dict") ;;
    *) dict=(-dict="$HERE/map.dict") ;;
  esac
  local log="$OUT/fuzz_$target.log"
  rm -f "$OUT/fuzz_$target.summary"
  ( cd "$OUT" && TMPDIR="$OUT" "$OUT/fuzz_$target" -max_total_time="$SECONDS_TO_RUN" -rss_limit_mb=4096 -timeout=60 \
      -max_len="${MAX_LEN[$target]}" "${dict[@]}" -print_final_stats=1 \
      -artifact_prefix="$HERE/crashes/$target-" "$work" "${seeds[@]}" ) >"$log" 2>&1 || return 1
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  echo "fuzz_$target: $runs executions in ${SECONDS_TO_RUN}s, corpus $(ls "$work" | wc -l) inputs, no crash" \
    >"$OUT/fuzz_$target.summary"
}

# The links run side by side, with lld when it is there (tools/setup.sh
# installs it): several times faster than the default linker.
LINK=()
command -v ld.lld >/dev/null && LINK=(-fuse-ld=lld)
# A target newer than every object is linked already.
newest_object=$(ls -t "$OUT"/obj/*.o | head -1)
linking=0
for target in "${TARGETS[@]}"; do
  [ "$OUT/fuzz_$target" -nt "$newest_object" ] && continue
  if ((linking >= jobs)); then wait -n; linking=$((linking - 1)); fi
  "$CXX" "${FLAGS[@]}" "${LINK[@]}" -fsanitize=fuzzer "$OUT/obj/fuzz_$target.o" "${objects[@]}" -o "$OUT/fuzz_$target" &
  linking=$((linking + 1))
done
while ((linking > 0)); do wait -n; linking=$((linking - 1)); done
# SKIRMARK_BUILD_ONLY=1: the targets built, none run (CI builds ahead while other tests run).
[ "${SKIRMARK_BUILD_ONLY:-}" = 1 ] && exit 0
# Each fuzzer is one process on one core: as many run at once as there are
# cores, each for its full time.
running=0
for target in "${TARGETS[@]}"; do
  if ((running >= jobs)); then wait -n || true; running=$((running - 1)); fi
  echo "== fuzz_$target for ${SECONDS_TO_RUN}s"
  fuzz_one "$target" &
  running=$((running + 1))
done
wait
failed=0
for target in "${TARGETS[@]}"; do
  if [ -f "$OUT/fuzz_$target.summary" ]; then
    cat "$OUT/fuzz_$target.summary"
  else
    tail -60 "$OUT/fuzz_$target.log"
    echo "fuzz_$target FAILED (log: $OUT/fuzz_$target.log)"
    failed=1
  fi
done
exit "$failed"
