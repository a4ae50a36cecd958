#!/bin/sh
# Installs the Debian packages that building and running the program need
# (debian-packages.txt) and are missing; with --test also those the tests add
# (debian-packages-test.txt), those that the browser face's build and tests
# add (debian-packages-web.txt) and those of the Windows build and its tests
# under Wine (debian-packages-windows.txt); with --desktop-test the tests'
# without the browser's and Windows'; with --windows the Windows build's alone.
# Runs apt-get as root, through sudo when started by a normal user.
set -eu
dir="$(dirname "$0")"
lists="$dir/debian-packages.txt"
case "${1:-}" in
    "") ;;
    --test) lists="$lists $dir/debian-packages-test.txt $dir/debian-packages-web.txt $dir/debian-packages-windows.txt" ;;
    --desktop-test) lists="$lists $dir/debian-packages-test.txt" ;;
    --windows) lists="$lists $dir/debian-packages-windows.txt" ;;
    *) echo "usage: $0 [--test|--desktop-test|--windows]" >&2; exit 2 ;;
esac
missing=""
# shellcheck disable=SC2086
for pkg in $(grep -hv '^#' $lists); do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $pkg"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
echo "Installing:$missing"
$as_root apt-get update -qq
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -qq --no-install-recommends $missing
