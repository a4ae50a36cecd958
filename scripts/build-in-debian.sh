#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program with its tests in a Debian system of the given release
# and architecture and runs the suite there with GCC, the package checks
# aside. With --package also builds the Debian package there, checks it
# (lintian --pedantic among the checks) and runs its autopkgtest. With
# --prepare only makes the system and installs the packages, so that this
# can run while the host builds.
#
# The system is made by debootstrap in build-debian/RELEASE-ARCH and kept
# there for later runs, which only add the packages that the lists gained.
# The host's own packages stay as they are, debootstrap aside. Needs root;
# a new system downloads about 1 GB. The mirror is the Debian archive that
# the host's apt uses, or DEBIAN_MIRROR.
#
# Usage: build-in-debian.sh [--package|--prepare] RELEASE [ARCH]
#   RELEASE  bookworm (Debian 12) or trixie (Debian 13)
#   ARCH     amd64 or i386; the host's architecture if left out
set -eu
cd "$(dirname "$0")/.."

usage() {
    echo "usage: $0 [--package|--prepare] RELEASE [ARCH]" >&2
    exit 2
}
steps=suite
case "${1:-}" in
    --package|--prepare) steps=${1#--}; shift ;;
    -*) usage ;;
esac
[ $# -ge 1 ] && [ $# -le 2 ] || usage
release=$1
arch=${2:-$(dpkg --print-architecture)}
system="$PWD/build-debian/$release-$arch"

if [ "$(id -u)" -ne 0 ]; then
    echo "$0 must run as root (debootstrap, chroot)" >&2
    exit 1
fi

# The first Debian archive among the host's apt sources that serves the
# host's own release: one-line sources (sources.list, *.list) and deb822
# stanzas (*.sources), binary packages only, disabled stanzas left out.
host_mirror() (
    . /etc/os-release
    [ "${ID:-}" = debian ] || exit 0
    {
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed -n 's/^[[:space:]]*deb[[:space:]]\{1,\}\(\[[^]]*\][[:space:]]\{1,\}\)\{0,1\}\([^[:space:]]\{1,\}\)[[:space:]]\{1,\}\([^[:space:]]\{1,\}\).*/\2 \3/p'
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            awk '
                function stanza(   i, j, uri, suite) {
                    if (types ~ /(^| )deb( |$)/ && enabled != "no")
                        for (i = 1; i <= split(uris, uri, " "); i++)
                            for (j = 1; j <= split(suites, suite, " "); j++)
                                print uri[i], suite[j]
                    types = uris = suites = enabled = ""
                }
                /^[[:space:]]*$/ { stanza(); next }
                /^#/ { next }
                { value = $0; sub(/^[^:]*:[[:space:]]*/, "", value) }
                tolower($1) == "types:" { types = value }
                tolower($1) == "uris:" { uris = value }
                tolower($1) == "suites:" { suites = value }
                tolower($1) == "enabled:" { enabled = tolower(value) }
                END { stanza() }
            ' "$file"
        done
    } | awk -v codename="${VERSION_CODENAME:-}" '
        $2 == codename || $2 ~ /^(oldstable|stable|testing|unstable|sid)$/ { print $1; exit }
    '
)

mirror=${DEBIAN_MIRROR:-$(host_mirror)}
if [ -z "$mirror" ]; then
    echo "$0: no Debian archive among the host's apt sources; set DEBIAN_MIRROR" >&2
    exit 1
fi

if ! command -v debootstrap >/dev/null; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

# A system is made in a folder of its own and moved into place when complete,
# so that an interrupted run leaves nothing that a later run would take.
if [ ! -d "$system" ]; then
    rm -rf "$system.new"
    mkdir -p "$(dirname "$system")"
    debootstrap --arch="$arch" --variant=minbase "$release" "$system.new" "$mirror"
    mv "$system.new" "$system"
fi

# The sources as committed or changed in the work tree, without build trees
# and without git's own files.
rm -rf "$system/src"
mkdir -p "$system/src"
tar --exclude='./build*' --exclude='./.git' --exclude='./node_modules' -cf - . | tar -xf - -C "$system/src"

mount -t proc proc "$system/proc"
trap 'umount "$system/proc"' EXIT
trap 'exit 1' INT TERM
chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    steps="$steps" /bin/sh -eu -c '
    cd /src
    scripts/install-deps.sh --desktop-test
    # For --package: autopkgtest runs the tests of debian/tests.
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends autopkgtest
    [ "$steps" != prepare ] || exit 0

    cmake -S . -B build -DBUILD_TESTING=ON
    cmake --build build -j"$(nproc)"
    if [ "$steps" = suite ]; then
        ctest --test-dir build --output-on-failure -j"$(nproc)" -LE package
        exit 0
    fi
    ctest --test-dir build --output-on-failure -j"$(nproc)"

    # The package that the package checks built, installed into this system
    # by autopkgtest for the tests of debian/tests, and removed again.
    set -- build/data/tests/package/build/rsa-chiffrierverfahren_*.deb
    status=0
    autopkgtest --no-built-binaries "$@" ./ -- null || status=$?
    dpkg --purge rsa-chiffrierverfahren
    exit "$status"
'
