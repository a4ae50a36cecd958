#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently in the tests' Wine session, as an
# administrator does for the whole machine; checks the program in Program
# Files, its Start-menu shortcut and its entry under the installed programs;
# starts the program from the shortcut (start_probe); uninstalls it and checks
# that nothing of it is left. With CAPTION the program must show a window of
# that caption and end with 0 when it is closed; without, it must end by
# itself with 0, as a program on the fake face does. A failed check
# uninstalls what it installed.
# Usage: check-windows-installer.sh WINE_SCRIPTS WINE_DIR INSTALLER PROBE [CAPTION]
set -eu
[ $# -ge 4 ] || { echo "usage: $0 WINE_SCRIPTS WINE_DIR INSTALLER PROBE [CAPTION]" >&2; exit 2; }
scripts=$1
WINE_DIR=$2
installer=$3
probe=$4
caption=${5:-}
. "$scripts/environment.sh"
run() { "$scripts/run.sh" "$WINE_DIR" "$@"; }

drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/RSA Chiffrierverfahren"
program="$folder/rsa-chiffrierverfahren.exe"
# Windows puts the shortcut of a program for every user into the Start menu
# of all users; Wine's installer into that of the user who installs.
start_menu="Microsoft/Windows/Start Menu/Programs/RSA Chiffrierverfahren.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
own_key='HKLM\Software\Die Autoren von RSA Chiffrierverfahren'

fail() { echo "FAILED: $*" >&2; exit 1; }
# The installed programs' entries, each key with its values, a blank line
# between two keys; Wine's console ends its lines with CR LF.
installed_programs() { run reg query "$uninstall_key" /s | tr -d '\r'; }

installed_programs | grep -q "RSA Chiffrierverfahren" &&
    fail "the program is installed before the test, left by a run that was killed: remove $WINEPREFIX"
run msiexec /i "$(winepath_of "$installer")" /qn || fail "msiexec /i ended with $?"
trap 'run msiexec /x "$(winepath_of "$installer")" /qn' EXIT

[ -f "$program" ] || fail "no $program"
shortcut=""
for candidate in "$drive_c/ProgramData/$start_menu" "$drive_c/users/$(id -un)/AppData/Roaming/$start_menu"; do
    [ -f "$candidate" ] && shortcut=$candidate
done
[ -n "$shortcut" ] || fail "no shortcut $start_menu in the Start menu"
entry=$(installed_programs | awk -v RS= '/DisplayName +REG_SZ +RSA Chiffrierverfahren(\n|$)/')
[ -n "$entry" ] || fail "no entry under the installed programs"
printf "%s\n" "$entry" | grep -q "Publisher.*Die Autoren von RSA Chiffrierverfahren" ||
    fail "the entry under the installed programs names no publisher: $entry"
printf "%s\n" "$entry" | grep -q "DisplayVersion.*1\.0\.0\.0" ||
    fail "the entry under the installed programs names no version 1.0.0.0: $entry"

seen=$(run "$probe" "$(winepath_of "$shortcut")") || fail "start_probe failed: $seen"
seen=$(printf "%s\n" "$seen" | tr -d '\r')
printf "%s\n" "$seen"
printf "%s\n" "$seen" | grep -qx 'target: C:\\Program Files\\RSA Chiffrierverfahren\\rsa-chiffrierverfahren.exe' ||
    fail "the shortcut does not lead to the installed program"
if [ -n "$caption" ]; then
    printf "%s\n" "$seen" | grep -qx "window: $caption" || fail "no window with the caption \"$caption\""
    printf "%s\n" "$seen" | grep -qx "exit code: 0" || fail "the closed program did not end with 0"
else
    printf "%s\n" "$seen" | grep -qx "ended without a window, exit code: 0" || fail "the program did not end by itself with 0"
fi

trap - EXIT
run msiexec /x "$(winepath_of "$installer")" /qn || fail "msiexec /x ended with $?"
[ ! -e "$folder" ] || fail "left behind: $(find "$folder")"
[ ! -e "$shortcut" ] || fail "left behind: $shortcut"
installed_programs | grep -q "RSA Chiffrierverfahren" && fail "the entry under the installed programs is left"
run reg query "$own_key" >/dev/null 2>&1 && fail "the key $own_key is left"
echo "installed, started from the Start menu and uninstalled without a trace"
