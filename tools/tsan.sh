#!/usr/bin/env bash
# Builds the program and its tests with clang's ThreadSanitizer in
# build-tsan/ (or SKIRMARK_TSAN_BUILD_DIR) and runs every test there: any
# data race in the program's own code fails the test that showed it.
# tools/tsan.supp names the reports from libraries that are not built with
# the sanitizer (and so hide their own locking from it), each with its reason.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SKIRMARK_SETUP_PACKAGES_ONLY=1 bash "$ROOT/tools/setup.sh"
BUILD="${SKIRMARK_TSAN_BUILD_DIR:-$ROOT/build-tsan}"
# As the other sanitized build: the program's code at -O1, the test programs
# at -O0, line tables only, no benchmarks, no artwork generator. Clang, whose
# ThreadSanitizer is the one CI's fuzz targets already bring.
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DSKIRMARK_BUILD_BENCH=OFF -DSKIRMARK_BUILD_ARTGEN=OFF \
  -DSKIRMARK_PCH_LIBRARIES=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  "-DCMAKE_CXX_FLAGS=-fsanitize=thread -fno-omit-frame-pointer" \
  "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread" "-DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=thread" \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DSKIRMARK_TEST_COMPILE_OPTIONS=-O0 >/dev/null
# SKIRMARK_TSAN_TARGETS names the test programs to build (all when empty).
if [ -n "${SKIRMARK_TSAN_TARGETS:-}" ]; then
  # shellcheck disable=SC2086  # a list of target names
  cmake --build "$BUILD" -j"$(nproc)" --target ${SKIRMARK_TSAN_TARGETS}
else
  cmake --build "$BUILD" -j"$(nproc)"
fi
# SKIRMARK_BUILD_ONLY=1: the build alone (CI builds ahead while other tests run).
[ "${SKIRMARK_BUILD_ONLY:-}" = 1 ] && exit 0
export QT_QPA_PLATFORM=offscreen
# halt_on_error: the first race ends the test program with a failure, its report above.
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1:suppressions=$ROOT/tools/tsan.supp:report_signal_unsafe=0}"
# Left out: tests that start other programs (the command line, poppler's
# and the package tools, a chat server): the ThreadSanitizer of Debian's
# clang 14 stops with "CHECK failed: tsan_rtl.cpp:234" in fork() from a
# process that runs threads; and programs under an address-space limit (the
# bounded preview and the out-of-memory test set one), which the
# sanitizer's shadow memory cannot fit into; and the real window on a
# virtual display, which runs too slowly under the sanitizer for the waits
# of its scripts. The other suites run them.
# Extra arguments go to ctest (CI passes -R with the tests of threaded work).
ctest --test-dir "$BUILD" --output-on-failure --timeout 900 -j"$(nproc)" \
  -E '^(RealWindow\.|PdfPages\.PagesLookExactlyAsQtsOneWriterDrawsThem|CommandLine\.|MeasureCommand\.|RecordCommand\.|TableTest\.|PrintPdf\.|PrintWindow\.PrintAndExportPdfFromTheFileMenu|DisplayTest\.(ATallImageAtTheLargestLevelIsSavedWhole|AnExportThatCannotBeWrittenNamesTheReason)|Install\.|Package\.)' "$@"
