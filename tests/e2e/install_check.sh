#!/usr/bin/env bash
# The installed program as a desktop sees it: the layout of
# `cmake --install` in a temporary prefix, the desktop entry, metainfo and
# manual page through their validators, the file types through the MIME
# database, a preview made by the thumbnailer's own command line, the end of
# --help. (tools/package.sh builds and checks the Debian package.)
#
#   install_check.sh BUILD_DIR
#
# Exits 77 (skipped) when a validator is missing.
set -uo pipefail
BUILD="$1"
ID=io.github.skirmark.Skirmark
for tool in desktop-file-validate appstreamcli update-mime-database xdg-mime mimetype man; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
mkdir -p "$HOME"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; exit 1; }

# The layout.
expected=(bin/skirmark share/doc/skirmark/ReadMe.txt share/doc/skirmark/copyright
  "share/applications/$ID.desktop" "share/metainfo/$ID.metainfo.xml" share/man/man1/skirmark.1
  "share/mime/packages/$ID.xml" "share/thumbnailers/$ID.thumbnailer"
  libexec/skirmark/skirmark-export libexec/skirmark/skirmark-window libexec/skirmark/skirmark-table)
# The examples, for the start page: every scenario and sheet of the source's.
EXAMPLES="$(cd "$(dirname "$0")/../../examples" && pwd)"
for example in "$EXAMPLES"/scenarios/*.scn "$EXAMPLES"/maps/*.map; do
  expected+=("share/skirmark/examples/${example#"$EXAMPLES"/}")
done
for size in 16 24 32 48 64 128 256 512; do expected+=("share/icons/hicolor/${size}x${size}/apps/$ID.png"); done
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/mimetypes/application-x-skirmark-map.png"
    "share/icons/hicolor/${size}x${size}/mimetypes/application-x-skirmark-scenario.png")
done
for file in "${expected[@]}"; do [ -f "$PREFIX/$file" ] || fail "not installed: $file"; done
[ -x "$PREFIX/bin/skirmark" ] || fail "bin/skirmark is not executable"
# skirmark hands the exports, the window and --join to the programs in libexec; the
# About box finds the read-me from the window's program.
for program in skirmark-export skirmark-window skirmark-table; do
  [ -x "$PREFIX/libexec/skirmark/$program" ] || fail "libexec/skirmark/$program is not executable"
done
[ -f "$PREFIX/libexec/skirmark/../../share/doc/skirmark/ReadMe.txt" ] || fail "no read-me from libexec/skirmark"
# The start page looks for the examples there from the window's program.
[ -f "$PREFIX/libexec/skirmark/../../share/skirmark/examples/scenarios/Crossing.scn" ] ||
  fail "no examples from libexec/skirmark"
extra=$(cd "$PREFIX/bin" && ls | grep -vx skirmark)
[ -z "$extra" ] || fail "more than the program in bin/: $extra"
grep -q "MIT License" "$PREFIX/share/doc/skirmark/copyright" || fail "the copyright file names no MIT licence"

# The validators.
desktop-file-validate "$PREFIX/share/applications/$ID.desktop" || fail "desktop-file-validate"
grep -qx "TryExec=skirmark" "$PREFIX/share/applications/$ID.desktop" || fail "no TryExec"
appstreamcli validate --pedantic --no-net "$PREFIX/share/metainfo/$ID.metainfo.xml" >"$WORK/appstream.log" 2>&1 ||
  { cat "$WORK/appstream.log"; fail "appstreamcli validate"; }
MANWIDTH=80 man --warnings -l "$PREFIX/share/man/man1/skirmark.1" >"$WORK/man.txt" 2>"$WORK/man.err"
[ -s "$WORK/man.err" ] && { cat "$WORK/man.err"; fail "the manual page has warnings"; }
for option in --check --build --output --roll --export-image --zoom --size --version --help "EXIT STATUS"; do
  grep -q -- "$option" "$WORK/man.txt" || fail "the manual page does not describe $option"
done
for option in $("$PREFIX/bin/skirmark" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$option" "$WORK/man.txt" || fail "the manual page does not describe $option, which --help lists"
done

# --help ends with the exit statuses.
"$PREFIX/bin/skirmark" --help >"$WORK/help.txt"
for status in 0 1 2 64; do
  tail -n 11 "$WORK/help.txt" | grep -Eq "^  $status +[a-z]" || fail "--help does not end with exit status $status"
done

# The file types: a scenario the program saved is ours, even under the
# extension another program's type also claims; a map sheet is ours.
update-mime-database "$PREFIX/share/mime" >"$WORK/mime.log" 2>&1 || { cat "$WORK/mime.log"; fail "update-mime-database"; }
export XDG_DATA_DIRS="$PREFIX/share:/usr/share"
MAPS="$(cd "$(dirname "$0")/../../examples/maps" && pwd)"
"$PREFIX/bin/skirmark" --build 1x1 --output "$WORK/saved.scn" "$MAPS/Riverford.map" >/dev/null ||
  fail "--build could not save a scenario"
type=$(xdg-mime query filetype "$WORK/saved.scn")
[ "$type" = application/x-skirmark-scenario ] || fail "a saved scenario is $type"
type=$(xdg-mime query filetype "$MAPS/Riverford.map")
[ "$type" = application/x-skirmark-map ] || fail "a map sheet is $type"
# A map sheet the program wrote begins with the same version comment.
printf '; version\r\n1.0\r\n\r\n; total size of map\r\n15,17\r\n\r\n; size of submaps\r\n0,0\r\n\r\n; type\r\nnormal\r\n' >"$WORK/sheet.map"
type=$(xdg-mime query filetype "$WORK/sheet.map")
[ "$type" = application/x-skirmark-map ] || fail "a written map sheet is $type"

# A preview made exactly as a file manager would, from the thumbnailer entry.
exec_line=$(sed -n 's/^Exec=//p' "$PREFIX/share/thumbnailers/$ID.thumbnailer")
command=${exec_line//%o/$WORK/preview.png}
command=${command//%s/128}
command=${command//%i/$WORK/saved.scn}
PATH="$PREFIX/bin:$PATH" bash -c "$command" || fail "the thumbnailer's command failed: $command"
# Width and height from the PNG header: bytes 16 to 23, big-endian.
read -r width height < <(od -An -tu1 -j16 -N8 "$WORK/preview.png" |
  awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
longer=$((width > height ? width : height))
[ "$longer" -eq 128 ] || fail "the preview is $width x $height, not 128 on its longer side"

if ((failures)); then exit 1; fi
echo "installed layout, validators, file types and preview as expected"
