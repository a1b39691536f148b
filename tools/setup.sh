#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing, then
# configures and builds incrementally in build/. Used by tools/run.sh and tools/test.sh.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(cmake g++ make lld qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev zlib1g-dev libdeflate-dev nlohmann-json3-dev fonts-dejavu-core fonts-liberation2 xdg-utils poppler-utils
  # the translations: lupdate and lrelease with their CMake functions, and Qt's own texts
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # the shared table: the XMPP client library, and the server its tests start
  libstrophe-dev qtkeychain-qt6-dev prosody openssl
  # the accessibility tests: Qt's platform accessibility, switched on as a screen reader would
  qt6-base-private-dev
  # the real-window test: a virtual display, a window manager, keyboard input
  xvfb openbox xdotool x11-utils
  # the install check: validators of the desktop files, the manual and the package
  desktop-file-utils appstream shared-mime-info libfile-mimeinfo-perl man-db dpkg-dev
  # the image export test: the PNG checker
  pngcheck
  # the fuzz targets: clang and its libFuzzer and sanitizer runtimes (tools/fuzz/run.sh)
  clang libclang-rt-dev)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
# SKIRMARK_SETUP_PACKAGES_ONLY=1: install, but neither configure nor build.
[ "${SKIRMARK_SETUP_PACKAGES_ONLY:-}" = 1 ] && exit 0
BUILD="${SKIRMARK_BUILD_DIR:-$ROOT/build}"
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$BUILD" -j"$(nproc)"
