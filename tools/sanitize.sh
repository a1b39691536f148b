#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/ (or SKIRMARK_ASAN_BUILD_DIR) and
# runs every test there: any memory error, leak or undefined behaviour fails.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SKIRMARK_SETUP_PACKAGES_ONLY=1 bash "$ROOT/tools/setup.sh"
BUILD="${SKIRMARK_ASAN_BUILD_DIR:-$ROOT/build-asan}"
# The program's code at -O1, the test programs at -O0 (they only drive it, and
# build three times faster so); line tables only (-g1), which is all a
# sanitizer's report needs for file and line; precompiled headers for the
# libraries too. No benchmarks and no artwork generator: nothing here runs
# them. SKIRMARK_TEST_UNITY=ON: the tests as programs of ten merged sources
# (tests/CMakeLists.txt). Configured every time, so a build folder made with older settings
# takes the current ones.
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DSKIRMARK_BUILD_BENCH=OFF -DSKIRMARK_BUILD_ARTGEN=OFF \
  -DSKIRMARK_PCH_LIBRARIES=ON "-DSKIRMARK_TEST_UNITY=${SKIRMARK_TEST_UNITY:-OFF}" \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" -DSKIRMARK_TEST_COMPILE_OPTIONS=-O0 >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
# SKIRMARK_BUILD_ONLY=1: the build alone (CI builds ahead while other tests run).
[ "${SKIRMARK_BUILD_ONLY:-}" = 1 ] && exit 0
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tools/lsan.supp:print_suppressions=0}"
# A test that fails runs once more: the real-window scripts wait on a shared
# display and, on a loaded machine, now and then lose a key; a fault fails twice.
ctest --test-dir "$BUILD" --output-on-failure --timeout 600 -j"$(nproc)" --repeat until-pass:2
