#!/usr/bin/env bash
# Builds the Debian package from debian/ with dpkg-buildpackage in a copy of
# the tree (the build writes beside its source folder), and checks it with
# lintian: no error and no warning. The packages land in OUT (build/package).
#
#   tools/package.sh [--install] [OUT]
#
# --install then installs the package on this machine with apt, starts the
# installed program in a real window on a virtual display, and purges it
# again, checking that nothing of it is left. --chroot does the same in a
# clean Debian 12 made with debootstrap (it fetches the base system and the
# package's dependencies from Debian's package registry).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
INSTALL=0
CHROOT=0
if [ "${1:-}" = --install ]; then INSTALL=1; shift; fi
if [ "${1:-}" = --chroot ]; then CHROOT=1; shift; fi
OUT="$(mkdir -p "${1:-$ROOT/build/package}" && cd "${1:-$ROOT/build/package}" && pwd)"

SKIRMARK_SETUP_PACKAGES_ONLY=1 bash "$ROOT/tools/setup.sh"
PACKAGES=(debhelper lintian dpkg-dev)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if ((${#missing[@]})); then
  $SUDO apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

VERSION=$(dpkg-parsechangelog -l "$ROOT/debian/changelog" -S Version)
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
SOURCE="$WORK/skirmark-$VERSION"
mkdir -p "$SOURCE"
# The tracked files and the new ones not ignored: what a clean clone plus
# the work in progress holds, without build folders.
(cd "$ROOT" && git ls-files -z -co --exclude-standard | xargs -0 -I{} find {} -maxdepth 0 -type f -print0 |
  tar -c --null -T - -f -) | tar -x -C "$SOURCE"
echo "== Building skirmark $VERSION with dpkg-buildpackage"
(cd "$SOURCE" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b >"$WORK/build.log" 2>&1) ||
  { tail -n 60 "$WORK/build.log"; echo "FAILED: dpkg-buildpackage"; exit 1; }
rm -f "$OUT"/skirmark*.deb "$OUT"/skirmark*.changes "$OUT"/skirmark*.buildinfo
cp "$WORK"/skirmark*_"$VERSION"_*.deb "$WORK"/skirmark_"$VERSION"_*.changes "$WORK"/skirmark_"$VERSION"_*.buildinfo "$OUT"/
DEB=$(ls "$OUT"/skirmark_"$VERSION"_*.deb)
ls "$OUT"/skirmark-dbgsym_*.deb >/dev/null || { echo "FAILED: no -dbgsym package"; exit 1; }

echo "== lintian"
lintian --fail-on error,warning --display-info "$OUT"/skirmark_"$VERSION"_*.changes 2>&1 |
  grep -v 'running with root privileges' || true
lintian --fail-on error,warning "$OUT"/skirmark_"$VERSION"_*.changes >/dev/null 2>&1 ||
  { echo "FAILED: lintian reports errors or warnings"; exit 1; }
# The program is stripped; its symbols are in the -dbgsym package.
dpkg-deb --fsys-tarfile "$DEB" | tar -x -O ./usr/bin/skirmark >"$WORK/skirmark"
if file "$WORK/skirmark" | grep -q 'not stripped'; then echo "FAILED: usr/bin/skirmark is not stripped"; exit 1; fi
echo "package: $DEB ($(du -h "$DEB" | cut -f1))"

if ((CHROOT)); then
  echo "== Installing, starting and purging the package in a clean Debian 12"
  command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq debootstrap
  TARGET="$WORK/chroot"
  $SUDO debootstrap --variant=minbase bookworm "$TARGET" http://deb.debian.org/debian >"$WORK/debootstrap.log" 2>&1 ||
    { tail -n 20 "$WORK/debootstrap.log"; echo "FAILED: debootstrap"; exit 1; }
  trap '$SUDO umount "$TARGET/proc" 2>/dev/null; $SUDO rm -rf "$WORK"' EXIT
  $SUDO mount -t proc proc "$TARGET/proc"
  $SUDO cp /etc/resolv.conf "$TARGET/etc/" 2>/dev/null || true
  $SUDO cp "$DEB" "$TARGET/tmp/"
  $SUDO cp -r "$ROOT/examples" "$TARGET/tmp/examples"
  $SUDO cp "$ROOT/tools/package_check.sh" "$TARGET/tmp/"
  $SUDO chroot "$TARGET" bash /tmp/package_check.sh "/tmp/$(basename "$DEB")" /tmp/examples/scenarios/Crossing.scn
  exit $?
fi
((INSTALL)) || exit 0
echo "== Installing, starting and purging the package"
bash "$ROOT/tools/package_check.sh" "$DEB" "$ROOT/examples/scenarios/Crossing.scn"
