#!/usr/bin/env bash
# Runs the real program in a window on a virtual display, plays it with real clicks and keys, and ends it cleanly.
# Usage: tests/desktop/window.sh BUILD_FOLDER [PICTURE]    (a picture of the display needs ImageMagick)
set -euo pipefail
build=$(realpath "${1:?the build folder}")
if [[ -z ${LIFTORA_VIRTUAL_DISPLAY:-} ]]; then
    # The window takes nine tenths of this height, and so is 405 x 720.
    LIFTORA_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 800x800x24' "$0" "$@"
fi

work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game"; rm -rf "$work"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    tail -n 20 "$work/log" >&2
    echo "window test: $1" >&2
    exit 1
}

# Gives its arguments, one command each, to the driver, over the same data as the window's.
drive() {
    printf '%s\n' "$@" |
        "$build/liftora-drive" --data-dir "$work/data" --size 405x720 --now "$(date '+%F %T')" 2>>"$work/log"
}

centre_of() {
    grep -o "$1\",\"rect\":\[[^]]*" "$work/seen" | awk -F'[[,]' 'NR == 1 { printf "%d %d", $3 + $5 / 2, $4 + $6 / 2 }'
}

click() {
    # shellcheck disable=SC2046 # Two coordinates.
    xdotool mousemove --window "$window" $(centre_of "$1") click 1
}

# Repeats a command until the game has logged a text.
until_logged() {
    for _ in {1..60}; do
        grep -q "$1" "$work/log" && return
        "${@:2}"
        sleep 1
    done
    fail "the game never logged \"$1\""
}

type_a_name() {
    click leaderBoardBtn
    sleep 1
    click inputName
    sleep 0.5
    xdotool key --repeat 24 BackSpace
    xdotool type 'Window Test'
    sleep 0.5
    xdotool key Return
}

# A first launch gets the opening story out of the way. The second finds the controls and is then forgotten.
drive 'wait 2' quit >/dev/null
cp -r "$work/data" "$work/kept"
drive 'wait 15' look 'tap leaderBoardBtn' 'wait 1' look >"$work/seen"
rm -r "$work/data" "$work/log"
mv "$work/kept" "$work/data"

# Without a runtime folder, the video driver's libraries complain too; the player reads only the game's line.
env -u XDG_RUNTIME_DIR DISPLAY='' "$build/liftora" --data-dir "$work/other" 2>"$work/log" && fail "it ran with no display"
grep -q 'no display' "$work/log" || fail "it did not say that there is no display"
[[ $(wc -l <"$work/log") == 1 ]] || fail "it said more than one line with no display"

SDL_AUDIODRIVER=dummy "$build/liftora" --data-dir "$work/data" 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Liftora$') || fail "no window opened"
xdotool windowfocus "$window"
"$build/liftora" --data-dir "$work/data" 2>"$work/second" && fail "a second copy ran on the same folder"
grep -q 'already running' "$work/second" || fail "a second copy did not say why it stopped"

until_logged 'Keyboard is Disappear' type_a_name
xdotool key Escape
sleep 1
[[ -z ${2:-} ]] || import -window root "$2"

kill -TERM "$game"
wait "$game" || fail "it ended with status $?"
game=
grep -qi '^.\?fault' "$work/log" && fail "it logged a fault"
drive prefs >"$work/prefs"
grep -q '"PLAYER_NAME":"Window Test"' "$work/prefs" || fail "the typed name was not stored"
grep -q '"CURRENT_RANK_LEADER_BOARD":1\b' "$work/prefs" || fail "the quit did not push the score"
echo "window test: passed"
