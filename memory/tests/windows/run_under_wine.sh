#!/usr/bin/env bash
# Runs a Windows console test under Wine, headless, in a private prefix that is made on the first run,
# then stops the prefix's server so that nothing of it outlives the test.
# usage: run_under_wine.sh <wine64> <prefix dir> <program.exe>
set -uo pipefail
wine64=$1
export WINEPREFIX=$2
program=$3
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
"$wine64" "$program"
status=$?
"$(dirname "$wine64")/wineserver64" -k 2>/dev/null || true
exit $status
