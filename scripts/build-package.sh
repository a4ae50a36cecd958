#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a copy of the source tree as it is now (the
# files git tracks, with their uncommitted changes; in a tree without git, as
# scripts/build-in-debian.sh makes one, all files but the build folders) and
# prints the path of the .deb. dpkg-buildpackage writes beside the tree it
# builds, so the copy goes into a work folder: the one given, which must not
# exist yet, or a new one in /tmp.
# Usage: build-package.sh [WORK_DIR]
set -eu
source=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -gt 0 ]; then
    mkdir "$1"
    work=$(cd "$1" && pwd)
else
    work=$(mktemp -d)
    # apt reads the .deb as its own unprivileged user.
    chmod go+rx "$work"
fi

mkdir "$work/src"
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    tree=$(git -C "$source" stash create)
    git -C "$source" archive "${tree:-HEAD}" | tar -x -C "$work/src"
else
    tar -C "$source" --exclude='./build*' -cf - . | tar -x -C "$work/src"
fi

cd "$work/src"
dpkg-checkbuilddeps || {
    echo "Install the missing packages first: scripts/install-deps.sh" >&2
    exit 1
}
dpkg-buildpackage -us -uc -b -j"$(nproc)" >"$work/build.log" 2>&1 || {
    tail -n 40 "$work/build.log" >&2
    echo "The package build failed; the whole log is $work/build.log" >&2
    exit 1
}
echo "$work/$(dpkg-parsechangelog -S Source)_$(dpkg-parsechangelog -S Version)_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
