#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging prefix with the project's own install
# rules and checks the installed tree.
# Usage: check-install.sh BUILD_DIR WORK_DIR APP_ID VERSION [PROGRAM]
set -eu
build=$1 work=$2
shift 2

rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/usr" >"$work/install.log"
exec "$(dirname "$0")/check-installed-files.sh" "$work/usr" "$@"
