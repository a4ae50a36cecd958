#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build tree, checks its control fields and
# contents, unpacks it into a scratch root and starts the program from there.
# Usage: check-package.sh BUILD_DIR WORK_DIR APP_ID VERSION PROGRAM RUNTIME_PACKAGE...
set -eu
build=$1 work=$2 app_id=$3 version=$4 program=$5
shift 5
runtime_packages=$*

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
set -- "$work"/*.deb
[ -f "$1" ] || { echo "FAIL: cpack made no .deb"; cat "$work/cpack.log"; exit 1; }
deb=$1

status=0
fail() { echo "FAIL: $*"; status=1; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$program" ] || fail "Package is $(field Package)"
case $(field Version) in
    "$version"|"$version"-*) ;;
    *) fail "Version is $(field Version), not $version" ;;
esac
[ "$(field Section)" = education ] || fail "Section is $(field Section)"
depends=$(field Depends)
# libqt6widgets6 comes from dpkg-shlibdeps, the others are declared by name.
for package in libqt6widgets6 $runtime_packages; do
    case ", $depends," in
        *", $package "*|*", $package,"*) ;;
        *) fail "Depends lacks $package: $depends" ;;
    esac
done

contents=$(dpkg-deb --contents "$deb")
for path in \
    "./usr/bin/$program" \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/32x32/apps/$app_id.png" \
    "./usr/share/icons/hicolor/48x48/apps/$app_id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
    echo "$contents" | grep -q " $path\$" || fail "the package lacks $path"
done
[ "$status" -eq 0 ] || exit 1

# The program has no way to quit by itself: still running after three
# seconds (timeout's status 124) means it came up and showed its window.
root=$work/root
dpkg -x "$deb" "$root"
started=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/$program" || started=$?
[ "$started" -eq 124 ] || fail "the unpacked program ended with status $started within 3 s"
exit "$status"
