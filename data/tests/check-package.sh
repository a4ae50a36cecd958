#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the source tree and checks it: its
# control fields, its dependencies, lintian's verdict, and the files unpacked
# into a scratch root, from where the program has to show its window.
# Usage: check-package.sh WORK_DIR APP_ID VERSION PROGRAM
set -eu
work=$1 app_id=$2 version=$3 program=$4
here=$(dirname "$0")

rm -rf "$work"
mkdir -p "$work"
deb=$("$here/../../scripts/build-package.sh" "$work/build")

status=0
fail() { echo "FAIL: $*"; status=1; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$program" ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version), not $version"
[ "$(field Section)" = education ] || fail "Section is $(field Section)"

# What the program loads at run time must come with the package: the Qt
# libraries (found by dpkg-shlibdeps), the faces of its texts and Qt's German
# translations. Each file's package, as installed here, must be depended on.
depends=$(field Depends)
depends_on() {
    case ", $depends," in
        *", $1 "*|*", $1,"*|*"| $1 "*|*"| $1,"*) ;;
        *) fail "Depends lacks $1, which brings $2: $depends" ;;
    esac
}
for file in \
    "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/libQt6Widgets.so.6" \
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
    "$(fc-list -f '%{file}\n' 'Liberation Sans:style=Regular' | head -n 1)" \
    /usr/share/qt6/translations/qtbase_de.qm; do
    owner=$(dpkg-query -S "$file" | cut -d: -f1)
    depends_on "$owner" "$file"
done

# lintian over the .deb, the .buildinfo and the .changes: no error, no warning.
lintian --pedantic --fail-on error,warning "${deb%.deb}.changes" ||
    fail "lintian reports errors or warnings"

root=$work/root
dpkg-deb -x "$deb" "$root"
"$here/check-installed-files.sh" "$root/usr" "$app_id" "$version" "$program" ||
    fail "the unpacked package"
"$here/check-window.sh" "$root/usr/bin/$program" || fail "the unpacked program"
exit "$status"
