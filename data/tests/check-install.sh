#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging prefix and checks the installed tree as a
# distribution would: every file in its place, the desktop entry and the
# AppStream metainfo accepted by their validators.
# Usage: check-install.sh BUILD_DIR WORK_DIR APP_ID VERSION [PROGRAM]
set -eu
build=$1 work=$2 app_id=$3 version=$4 program=${5:-}

rm -rf "$work"
mkdir -p "$work"
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

status=0
fail() { echo "FAIL: $*"; status=1; }

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
for file in "$desktop" "$metainfo" \
    "$prefix/share/icons/hicolor/32x32/apps/$app_id.png" \
    "$prefix/share/icons/hicolor/48x48/apps/$app_id.png" \
    "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "$prefix/share/doc/rsa-chiffrierverfahren/LICENSE" \
    ${program:+"$prefix/bin/$program"}; do
    [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
[ "$status" -eq 0 ] || exit 1

# The validator reports hints and warnings with exit status 0: accept none.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$report" ] || fail "desktop-file-validate: $report"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate rejects the metainfo"

grep -qx "Icon=$app_id" "$desktop" || fail "Icon= does not name the installed icon $app_id"
if [ -n "$program" ]; then
    grep -qx "Exec=$program" "$desktop" || fail "Exec= does not start $program"
fi
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
newest_release=$(grep -m1 '<release ' "$metainfo")
case $newest_release in
    *"version=\"$version\""*) ;;
    *) fail "the newest release in the metainfo is not $version: $newest_release" ;;
esac
exit "$status"
