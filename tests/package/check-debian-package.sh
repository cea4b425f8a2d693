#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Krivkomer developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a build tree into a scratch folder, as `make package` does, and
# checks what a Debian machine would get: exactly the program, its desktop entry, icon, manual
# page, copyright and changelog, owned by root, and the modules it loads at first use; a stripped
# binary with no run path; and the control fields, with the libraries dpkg-shlibdeps found
# (the modules' among them) beside what Qt loads unseen, as the changelog and the package lists
# in scripts/packages/ have them.
#   check-debian-package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build_dir=$1
data_dir=$2/data
lists=$2/scripts/packages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }

# The changelog's latest entry gives the version; the file is named after it.
version=$(sed -n '1s/^krivkomer (\([^)]*\)).*/\1/p' "$data_dir/changelog")
[ -n "$version" ] || fail "the changelog's first line names no krivkomer version"
deb=$work/krivkomer_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(cd "$work" && ls ./*.deb 2>/dev/null)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = krivkomer ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version '$(field Version)' is not the changelog's $version"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = math ] || fail "Section is '$(field Section)'"
field Maintainer | grep -qE '^[^<]+ <[^@ ]+@[^> ]+>$' || fail "Maintainer '$(field Maintainer)' is no name and address"
# The latest entry's trailer: " -- Name <address>  date".
signer=$(sed -n 's/^ -- \(.*>\)  .*/\1/p' "$data_dir/changelog" | head -n1)
[ "$(field Maintainer)" = "$signer" ] ||
  fail "Maintainer '$(field Maintainer)' is not the changelog's latest signer '$signer'"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -ge 2 ] || fail "the description has no text below its synopsis"
# A list's packages, one a line, sorted; lines starting with # are comments.
listed() { grep -v '^#' "$lists/$1" | tr -s ' \t' '\n' | grep . | sort; }
# A field's packages, one a line, sorted, without their versions.
named_in() { field "$1" | tr ',' '\n' | sed 's/^ *//; s/ *(.*//' | grep . | sort; }
depends=$(field Depends)
for need in 'libc6 (>=' 'libqt6widgets6 (>=' 'libqt6gui6 (>='; do
  [[ ", $depends," == *", $need"* ]] || fail "Depends lacks $need: $depends"
done
lacking=$(comm -23 <(listed depends) <(named_in Depends))
[ -z "$lacking" ] || fail "Depends lacks $(echo $lacking) (scripts/packages/depends): $depends"
[ "$(named_in Recommends)" = "$(listed recommends)" ] ||
  fail "Recommends is '$(field Recommends)', not scripts/packages/recommends: $(echo $(listed recommends))"
both=$(comm -12 <(named_in Depends) <(named_in Recommends))
[ -z "$both" ] || fail "both Depends and Recommends name $(echo $both)"
# What Qt loads unseen, by the files it opens: the package holding each on this machine, where
# the build found Qt, must be depended on; only Wayland support may be merely recommended.
plugins=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/plugins
while read -r wanted_in file what; do
  holder=$(dpkg -S "$file" 2>/dev/null | cut -d: -f1 | head -n1)
  [ -n "$holder" ] || fail "no installed package holds $file, $what"
  named_in "$wanted_in" | grep -qx "$holder" ||
    fail "$wanted_in lacks $holder, which holds $file, $what: $(field "$wanted_in")"
done <<EOF
Depends $plugins/platforms/libqxcb.so the X11 platform plugin
Depends /usr/share/qt6/translations/qtbase_cs.qm Qt's own texts in Czech
Depends $plugins/iconengines/libqsvgicon.so the SVG icon engine that draws the window's icon
Depends $plugins/imageformats/libqsvg.so the SVG image reader
Depends /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf Qt's default face
Depends /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf MS Sans Serif's stand-in
Depends ${plugins%/qt6/plugins}/libpulse.so.0 the sound module's client library
Depends ${plugins%/qt6/plugins}/libQt6PrintSupport.so.6 the print module's Qt Print Support
Recommends $plugins/platforms/libqwayland-generic.so the Wayland platform plugin
EOF

# Every file, and nothing else: no library, header or test of the build slips in. The modules
# lie where the program looks for them, beside bin/ (ui/widgets/ProgramModule.h).
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
[ -n "$libdir" ] || fail "the build tree names no CMAKE_INSTALL_LIBDIR"
expected="./usr/bin/Krivkomer -rwxr-xr-x
./usr/$libdir/krivkomer/modules/print.so -rw-r--r--
./usr/$libdir/krivkomer/modules/sound.so -rw-r--r--
./usr/share/applications/krivkomer.desktop -rw-r--r--
./usr/share/doc/krivkomer/changelog.gz -rw-r--r--
./usr/share/doc/krivkomer/copyright -rw-r--r--
./usr/share/icons/hicolor/scalable/apps/krivkomer.svg -rw-r--r--
./usr/share/man/man1/Krivkomer.1.gz -rw-r--r--"
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6, $1 }' | sort)
[ "$files" = "$expected" ] || fail "the package holds:
$files
instead of:
$expected"
# The modules are no libraries anyone links: no ldconfig run for them, nor any other script.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -vE '^\./$|^\./(control|md5sums)$' || true)
[ -z "$scripts" ] || fail "the package carries maintainer files beyond control and md5sums: $scripts"
others=$(dpkg-deb -c "$deb" | awk '$2 != "root/root" || ($1 ~ /^d/ && $1 != "drwxr-xr-x")')
[ -z "$others" ] || fail "entries not owned by root or with odd folder modes: $others"

dpkg-deb -x "$deb" "$work/root"
exe=$work/root/usr/bin/Krivkomer
if readelf -S "$exe" | grep -q '\.debug_info'; then fail "the binary is not stripped"; fi
if readelf -d "$exe" | grep -qE 'RPATH|RUNPATH'; then fail "the binary carries a run path"; fi
for module in "$work/root/usr/$libdir/krivkomer/modules/"*.so; do
  if readelf -S "$module" | grep -q '\.debug_info'; then fail "$module is not stripped"; fi
  if readelf -d "$module" | grep -qE 'RPATH|RUNPATH'; then fail "$module carries a run path"; fi
done
# Compressed the Debian way (-9n), so the same text gives the same bytes.
gzip -9nc "$data_dir/changelog" | cmp -s - "$work/root/usr/share/doc/krivkomer/changelog.gz" ||
  fail "changelog.gz is not the changelog compressed with gzip -9n"
gzip -9nc "$data_dir/Krivkomer.1" | cmp -s - "$work/root/usr/share/man/man1/Krivkomer.1.gz" ||
  fail "Krivkomer.1.gz is not the manual page compressed with gzip -9n"
cmp -s "$data_dir/krivkomer.desktop" "$work/root/usr/share/applications/krivkomer.desktop" ||
  fail "the packaged desktop entry differs from data/krivkomer.desktop"

echo "Debian package $(basename "$deb"): $(echo "$files" | wc -l) files as expected, owned by root;" \
  "binary stripped, no run path; depends on $depends"
