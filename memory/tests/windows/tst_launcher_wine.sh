#!/usr/bin/env bash
# The About dialog's launcher end to end under Wine: the real game shows its real windows on a private
# X server, and a player's keys and clicks (sent through X) open the About dialog and press
# "系統資訊(&S)...". A prefix of this test's own holds the registry values and a stand-in tool in
# "C:\Program Files\系統 工具", with stand-ins of the same program at "C:\Program.exe" and
# "C:\Program Files\系統.exe", where a command line read without quotes would look first. Three cases:
#   tool path    - the first value names the tool: the tool starts, no stand-in in its way does
#   tool folder  - only the second value, naming the folder: the tool starts from there
#   no tool      - neither value: the message box "無法取得系統資訊!" shows over the About dialog,
#                  which stays open and working after the box is closed
# Every wait is bounded and so are the cases together; the X server and the prefix's Windows programs
# and server go on every way out, the X server even when this script is killed.
#
# usage: tst_launcher_wine.sh <work dir> <memory.exe> <stand-in tool.exe> <wine-run> [wine-run options]
set -uo pipefail

# All cases together, within CTest's time-out, so that this script still cleans up when they hang.
readonly cases_budget=300

if [ $# -lt 4 ]; then
    echo "usage: $0 <work dir> <memory.exe> <stand-in tool.exe> <wine-run> [wine-run options]" >&2
    exit 2
fi
work=$1
game=$2
tool=$3
shift 3
wine_run=("$@")

missing=()
for program in Xvfb xdotool xprop xwininfo import identify localedef setpriv /usr/lib/wine/wineserver64; do
    command -v "$program" >/dev/null || missing+=("$program")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "FAIL missing ${missing[*]}: run scripts/setup" >&2
    exit 1
fi

prefix=$work/wineprefix
mkdir -p "$work"

# The players' Windows is a Traditional Chinese one: code page 950, which the launcher's ANSI calls
# use. Under the C locale Wine takes code page 1252, which cannot spell the tool's folder at all.
locale_dir=$work/locale
if [ ! -d "$locale_dir/zh_TW.UTF-8" ]; then
    mkdir -p "$locale_dir"
    localedef -i zh_TW -f UTF-8 "$locale_dir/zh_TW.UTF-8" || {
        echo "FAIL cannot make the zh_TW.UTF-8 locale" >&2
        exit 1
    }
fi
while IFS='=' read -r name _; do
    unset "$name"
done < <(env | grep -E '^(QT_[A-Za-z0-9_]*|LC_[A-Z_]*|LANGUAGE)=' || true)
export LOCPATH=$locale_dir LANG=zh_TW.UTF-8 QT_QPA_PLATFORM=windows
unset WAYLAND_DISPLAY

if [ -z "${TST_LAUNCHER_CASES:-}" ]; then
    xvfb_pid=
    cases_pid=
    # shellcheck disable=SC2317 # run by the EXIT trap
    cleanup() {
        if [ -n "$cases_pid" ]; then
            kill -TERM -- "-$cases_pid" 2>/dev/null
            wait "$cases_pid" 2>/dev/null
        fi
        [ -d "$prefix" ] && WINEPREFIX=$prefix timeout 30 /usr/lib/wine/wineserver64 -k 2>/dev/null
        if [ -n "$xvfb_pid" ]; then
            kill "$xvfb_pid" 2>/dev/null
            wait "$xvfb_pid" 2>/dev/null
        fi
    }
    trap cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM

    exec {display_fd}<> <(:)
    setpriv --pdeathsig KILL Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    read -r -t 30 -u "$display_fd" display || {
        echo "FAIL Xvfb did not start: $(cat "$work/xvfb.log")" >&2
        exit 1
    }
    exec {display_fd}>&-
    export DISPLAY=:$display

    # In the background, so that a signal to this script is handled at once rather than after them;
    # the time-out leads a process group of its own, which the cleanup ends whole.
    TST_LAUNCHER_CASES=1 timeout --kill-after=5 "$cases_budget" \
        bash "$0" "$work" "$game" "$tool" "${wine_run[@]}" &
    cases_pid=$!
    wait "$cases_pid"
    status=$?
    cases_pid=
    [ $status -ne 124 ] && [ $status -ne 137 ] || echo "FAIL the cases took over $cases_budget s"
    exit $status
fi

# Every command here stays in the process group that the budget's time-out made, so that ending the
# group ends them all: their own time-outs run in the foreground, making no groups of their own.
game_pid=
# Ends every Windows program of the prefix, the game among them, and its server.
stop_game() {
    WINEPREFIX=$prefix timeout --foreground 30 /usr/lib/wine/wineserver64 -k 2>/dev/null
    if [ -n "$game_pid" ]; then
        timeout --foreground 10 tail --pid="$game_pid" -f /dev/null
        kill -KILL "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
        game_pid=
    fi
}

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
    return 1
}
pass() {
    echo "PASS $*"
}

# Wine's desktop process, started by the first program of a session, keeps that program's display:
# every program here gets the test's X server, or the game's windows could not be made.
in_prefix() {
    timeout --foreground 60 "${wine_run[@]}" --prefix "$prefix" --display "$@"
}

# Polls a condition that nothing can be waited on for (a file, a window's property) until it holds
# or `seconds` pass.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

# The first visible window whose title matches, once it is there within `seconds`. A search of its own
# each time: one that meets a window Wine destroys under it ends with an X error.
window_named() {
    local name=$1 seconds=$2 found
    local deadline=$((SECONDS + seconds))
    until found=$(xdotool search --onlyvisible --name "$name" 2>>"$work/xdotool.log" | head -n 1) &&
        [ -n "$found" ]; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
    echo "$found"
}

is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

is_gone() {
    ! is_viewable "$1"
}

# A visible window titled as the game whose owner is the given window: the launcher's message box.
message_box_over() {
    local owner window
    owner=$(printf '0x%x' "$1")
    for window in $(xdotool search --onlyvisible --name '^Zembrik$' 2>/dev/null); do
        if xprop -id "$window" WM_TRANSIENT_FOR 2>/dev/null | grep -q "# $owner\$"; then
            echo "$window"
            return 0
        fi
    done
    return 1
}

no_message_box_over() {
    ! message_box_over "$1" >/dev/null
}

# X gives the keyboard to the window, as a window manager does when the player clicks it.
press_keys() {
    local window=$1
    shift
    timeout --foreground 10 xdotool windowfocus --sync "$window" &&
        timeout --foreground 10 xdotool key --clearmodifiers "$@"
}

drive_c=$prefix/drive_c
tool_folder_windows='C:\Program Files\系統 工具'
tool_folder=$drive_c/Program\ Files/系統\ 工具
notes=("$tool_folder/ran.txt" "$drive_c/ran.txt" "$drive_c/Program Files/ran.txt")
decoy_notes=("${notes[@]:1}")

prepare_prefix() {
    local code_page
    # A server left from an earlier session may hold a desktop without this test's display.
    [ -d "$prefix" ] && stop_game
    code_page=$(in_prefix reg query 'HKLM\System\CurrentControlSet\Control\Nls\CodePage' /v ACP 2>/dev/null |
        tr -d '\r' | awk '$1 == "ACP" { print $3 }')
    [ "$code_page" = 950 ] || fail "the prefix $prefix runs in code page [$code_page], not 950" || return 1
    mkdir -p "$tool_folder" &&
        cp "$tool" "$tool_folder/MSINFO32.EXE" &&
        cp "$tool" "$drive_c/Program.exe" &&
        cp "$tool" "$drive_c/Program Files/系統.exe"
}

set_launcher_values() {
    local kind=$1
    in_prefix reg delete 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /f >/dev/null 2>&1
    in_prefix reg delete 'HKLM\SOFTWARE\Microsoft\Shared Tools Location' /f >/dev/null 2>&1
    case $kind in
        path) in_prefix reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO' /v PATH /t REG_SZ \
                  /d "$tool_folder_windows\\MSINFO32.EXE" /f >/dev/null 2>&1 ;;
        folder) in_prefix reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools Location' /v MSINFO /t REG_SZ \
                    /d "$tool_folder_windows" /f >/dev/null 2>&1 ;;
        none) true ;;
    esac
}

main_window=
about=
# Starts the game and opens its About dialog with the menu's key, Ctrl+A.
open_about() {
    local name=$1
    rm -f "${notes[@]}"
    "${wine_run[@]}" --prefix "$prefix" --display "$game" >"$work/$name.log" 2>&1 &
    game_pid=$!
    main_window=$(window_named '^Zembrik$' 60)
    [ -n "$main_window" ] || fail "$name: the game's window did not open" || return 1
    press_keys "$main_window" ctrl+a
    about=$(window_named '^關於 Zembrik$' 20)
    [ -n "$about" ] || fail "$name: Ctrl+A did not open the About dialog" || return 1
}

press_by_keyboard() {
    press_keys "$about" alt+s
}

# A click in the middle of the button, placed where the dialog's layout puts it: 4260, 3075 twips,
# 1245 x 345, in a client area of 5730 x 3555, scaled to the dialog's size on this screen.
press_by_mouse() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$about" | grep -E '^(WIDTH|HEIGHT)=')"
    timeout --foreground 10 xdotool mousemove --window "$about" $(((4260 + 1245 / 2) * WIDTH / 5730)) \
        $(((3075 + 345 / 2) * HEIGHT / 3555)) click 1
}

any_note_left() {
    local note
    for note in "${notes[@]}"; do
        [ -s "$note" ] && return 0
    done
    return 1
}

expect_tool_started() {
    local name=$1 note expected
    # Whatever starts leaves its note: a stand-in in the tool's way is started instead of the tool.
    wait_until 20 any_note_left
    for note in "${decoy_notes[@]}"; do
        [ ! -e "$note" ] || fail "$name: a stand-in ran: $(cat "$note")"
    done
    if [ ! -s "${notes[0]}" ]; then
        fail "$name: the tool did not start"
        return 1
    fi
    expected="$tool_folder_windows\\MSINFO32.EXE"
    note=$(cat "${notes[0]}")
    [ "${note^^}" = "${expected^^}" ] || fail "$name: the tool ran as [$note], not [$expected]"
    no_message_box_over "$about" || fail "$name: a message box showed as well"
}

case_started() {
    local name=$1 values=$2 press=$3
    set_launcher_values "$values" || fail "$name: cannot set the registry values" || return 1
    open_about "$name" || return 1
    "$press" || fail "$name: cannot press the button" || return 1
    expect_tool_started "$name" && pass "$name: the tool started from $tool_folder_windows, nothing else"
}

# The box's own picture is mostly a light face with some dark text on it: it has been painted.
box_is_painted() {
    local box=$1 picture=$2 stats
    timeout --foreground 30 import -window "$box" "$picture" || return 1
    stats=$(timeout --foreground 30 identify -format '%[fx:mean] %[fx:minima]' "$picture") || return 1
    awk -v mean="${stats% *}" -v darkest="${stats#* }" 'BEGIN { exit !(mean > 0.6 && darkest < 0.35) }'
}

case_no_tool() {
    local name=$1 box shot=$work/no-tool-message.png box_shot=$work/no-tool-message-box.png
    set_launcher_values none || fail "$name: cannot clear the registry values" || return 1
    open_about "$name" || return 1
    press_by_keyboard || fail "$name: cannot press the button" || return 1
    wait_until 20 message_box_over "$about" >/dev/null ||
        fail "$name: no message box over the About dialog" || return 1
    box=$(message_box_over "$about")
    rm -f "$shot" "$box_shot"
    wait_until 10 box_is_painted "$box" "$box_shot" ||
        fail "$name: the message box looks unpainted: $box_shot"
    timeout --foreground 30 import -window root "$shot" || fail "$name: no screenshot"
    echo "screenshot: $shot"
    for note in "${notes[@]}"; do
        [ ! -e "$note" ] || fail "$name: a program ran: $(cat "$note")"
    done

    close_message_box "$name" "$box" || return 1
    # Still open and working, as a window that closes or stays disabled would not be: its button
    # brings the box back, and after that Esc closes the dialog.
    press_by_keyboard && wait_until 20 message_box_over "$about" >/dev/null ||
        fail "$name: the About dialog did not stay open behind the message box" || return 1
    close_message_box "$name" "$(message_box_over "$about")" || return 1
    press_keys "$about" Escape
    wait_until 20 is_gone "$about" || fail "$name: the About dialog does not answer Esc" || return 1
    pass "$name: the message box showed over the About dialog, which stayed open"
}

close_message_box() {
    local name=$1 box=$2
    press_keys "$box" Return || fail "$name: cannot answer the message box" || return 1
    wait_until 20 no_message_box_over "$about" || fail "$name: Enter did not close the message box"
}

run_case() {
    local started=$SECONDS
    "$@"
    stop_game
    echo "     ($2 took $((SECONDS - started)) s)"
}

prepare_prefix || exit 1
run_case case_started "tool path" path press_by_keyboard
run_case case_started "tool folder" folder press_by_mouse
run_case case_no_tool "no tool"

echo "$failures failed"
[ $failures -eq 0 ]
