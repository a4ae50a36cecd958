#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice, in folders of different names and depths,
# some seconds apart, with a different time zone, locale and umask, and checks
# that both builds give bit-identical .deb files. On a difference, names the
# files inside the packages that differ.
# Usage: check-reproducible.sh [WORK_DIR]
set -eu
build_package=$(cd "$(dirname "$0")" && pwd)/build-package.sh
work=${1:-$(mktemp -d)}
mkdir -p "$work/second"

first=$(TZ=UTC LC_ALL=C.UTF-8 sh -c 'umask 022 && "$0" "$1"' \
    "$build_package" "$work/first")
sleep 5
second=$(TZ=Pacific/Chatham LC_ALL=C sh -c 'umask 002 && "$0" "$1"' \
    "$build_package" "$work/second/build-in-a-deeper-folder")

status=0
for a in "$(dirname "$first")"/*.deb; do
    name=$(basename "$a")
    b=$(dirname "$second")/$name
    if cmp -s "$a" "$b"; then
        echo "identical: $name"
        continue
    fi
    status=1
    echo "DIFFERENT: $name"
    # Members whose names, modes, owners, sizes or times differ, then members
    # whose contents differ.
    for build in first second; do
        deb=$a
        [ "$build" = first ] || deb=$b
        dpkg-deb -c "$deb" >"$work/$name.$build.list"
        dpkg-deb -R "$deb" "$work/$name.$build"
    done
    diff "$work/$name.first.list" "$work/$name.second.list" || true
    (cd "$work/$name.first" && find . -type f) | sort | while read -r file; do
        cmp -s "$work/$name.first/$file" "$work/$name.second/$file" ||
            echo "  contents differ: $file"
    done
done
exit "$status"
