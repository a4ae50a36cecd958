#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree as a distribution would: every file in its place,
# the manual page free of formatter warnings, the desktop entry and the
# AppStream metainfo accepted by their validators and pointing at each other.
# Usage: check-installed-files.sh PREFIX APP_ID VERSION [PROGRAM]
set -eu
prefix=$1 app_id=$2 version=$3 program=${4:-}
name=rsa-chiffrierverfahren

status=0
fail() { echo "FAIL: $*"; status=1; }

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
for file in "$desktop" "$metainfo" \
    "$prefix/share/icons/hicolor/32x32/apps/$app_id.png" \
    "$prefix/share/icons/hicolor/48x48/apps/$app_id.png" \
    "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" \
    ${program:+"$prefix/bin/$program"}; do
    [ -f "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
# The licence: LICENSE from the install rules, or Debian's copyright file.
doc=$prefix/share/doc/$name
[ -f "$doc/LICENSE" ] || [ -f "$doc/copyright" ] || fail "no licence in ${doc#"$prefix"/}"
# The manual page, compressed as a distribution ships it or not.
set -- "$prefix/share/man/man1/$name.1"*
manual=$1
[ -f "$manual" ] || fail "not installed: share/man/man1/$name.1"
[ "$status" -eq 0 ] || exit 1

# The formatter's warnings (lines it cannot fill, unknown requests) go to
# standard error; the rendered page must also carry this version.
render() { LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$@" "$manual"; }
warnings=$(render -Z 2>&1 >/dev/null) || fail "man cannot format the manual page"
[ -z "$warnings" ] || fail "the manual page: $warnings"
render 2>/dev/null | grep -q "RSA Chiffrierverfahren $version" ||
    fail "the manual page does not name version $version"
lexgrog "$manual" >/dev/null || fail "whatis cannot read the manual page's name line"

# The validator reports hints and warnings with exit status 0: accept none.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$report" ] || fail "desktop-file-validate: $report"
# From AppStream 1.0 on a warning fails the validation too. The one accepted is
# the missing homepage: the program has no web page to name.
if ! report=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
    printf '%s\n' "$report"
    others=$(printf '%s\n' "$report" | grep -E '^[EW]: ' | grep -v '^W: .*: url-homepage-missing$') || true
    if [ -n "$others" ] || ! printf '%s\n' "$report" | grep -q '^W: .*: url-homepage-missing$'; then
        fail "appstreamcli validate rejects the metainfo"
    fi
fi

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
