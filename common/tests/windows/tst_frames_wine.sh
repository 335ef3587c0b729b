#!/usr/bin/env bash
# Every game's window opens whole on the screen: each program of the build, started as its Start-menu
# shortcut starts it, shows its window under Wine, and Windows' own account of that window's frame
# (title bar and borders included) must lie within the monitor's work area. Run by at-each-dpi --host,
# which gives the prefix (WINEPREFIX) its DPI and the X server (DISPLAY) its size.
#
# usage: tst_frames_wine.sh <build dir> <windowframes.exe> <wine-run> [wine-run options]
set -uo pipefail

if [ $# -lt 3 ]; then
    echo "usage: $0 <build dir> <windowframes.exe> <wine-run> [wine-run options]" >&2
    exit 2
fi
build=$1
frames_tool=$2
shift 2
run=("$@" --prefix "$WINEPREFIX" --display)

# The first visible window with a title of process `pid` (Wine makes hidden helper windows too). A
# search that meets a window of the program before as it goes fails (BadWindow) and is made again,
# within 60 s.
window_of() {
    local deadline=$((SECONDS + 60)) window=
    while [ -z "$window" ] && [ "$SECONDS" -lt "$deadline" ]; do
        window=$(timeout "$((deadline - SECONDS))" xdotool search --sync --onlyvisible --pid "$1" --name . \
                 2>/dev/null | head -n 1) || sleep 0.2
    done
    echo "$window"
}

failures=0
while IFS=$'\t' read -r program _ _ start_folder; do
    [ -n "$program" ] || continue
    (cd "$build/${start_folder:-bin}" && exec "${run[@]}" "$build/bin/$program.exe") >/dev/null 2>&1 &
    pid=$!
    window=$(window_of "$pid")
    if [ -z "$window" ]; then
        echo "FAIL $program showed no window within 60 s"
        failures=$((failures + 1))
    else
        frames=$("${run[@]}" "$frames_tool" | tr -d '\r')
        echo "$program $frames"
        # frame: L T R B work: L T R B
        if [ -z "$frames" ] || ! awk '{ if ($2 < $7 || $3 < $8 || $4 > $9 || $5 > $10) exit 1 }' <<<"$frames"; then
            echo "FAIL $program: its frame is not within the work area"
            failures=$((failures + 1))
        fi
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
done <"$build/games.tsv"
[ $failures -eq 0 ]
