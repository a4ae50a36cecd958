#!/bin/sh
# Builds the program with its tests as a 32-bit (i386) program and runs the
# suite, the package checks aside, in a Debian 12 i386 system made by
# debootstrap in build-i386/root. The host's own packages stay as they are.
# Needs root; the first run downloads the system (about 1 GB), later runs
# reuse it.
set -eu
cd "$(dirname "$0")/.."
root="$PWD/build-i386/root"
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
    echo "$0 must run as root (debootstrap, chroot)" >&2
    exit 1
fi
command -v debootstrap >/dev/null ||
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap

if [ ! -x "$root/usr/bin/apt-get" ]; then
    rm -rf "$root"
    debootstrap --arch=i386 --variant=minbase bookworm "$root" "$mirror"
fi

# The sources as committed or changed in the work tree, without build trees
# and without git's own files, so the package checks, which build the package
# from the git checkout, are left to the host's suite.
rm -rf "$root/src"
mkdir -p "$root/src"
tar --exclude='./build*' --exclude='./.git' -cf - . | tar -xf - -C "$root/src"

mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
trap 'exit 1' INT TERM
chroot "$root" /bin/sh -eu -c '
    cd /src
    scripts/install-deps.sh --test
    cmake -S . -B build -DBUILD_TESTING=ON
    cmake --build build -j"$(nproc)"
    ctest --test-dir build --output-on-failure -j"$(nproc)" -LE package
'
