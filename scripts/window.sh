# Sourced by what plays the game in a real window, on an X display with room for 540x960.
set -euo pipefail
data=$(mktemp -d)
# Whatever game a failure leaves running goes with it.
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "$1. The game's log:" >&2
    cat "$data/log" >&2
    exit 1
}

wait_for_log() {
    for _ in $(seq 6000); do
        grep -qF "$1" "$data/log" && return
        sleep 0.01
    done
    fail "never saw \"$1\""
}

# open_window PROGRAM: starts it on $data and waits for its first frame. Sets $game, $window and $start_ms.
open_window() {
    local began=${EPOCHREALTIME/[.,]/}
    : >"$data/log"
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --data-dir "$data" 2>>"$data/log" &
    game=$!
    wait_for_log "First frame drawn."
    start_ms=$(((${EPOCHREALTIME/[.,]/} - began) / 1000))
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tolmira$') || fail "the game showed no window"
}

# wait_for_end PID WHAT: waits ten seconds at most for that job to end, and gives its exit status; past them,
# kills it and fails, saying WHAT.
wait_for_end() {
    timeout 10 tail --pid "$1" -f /dev/null || {
        kill -9 "$1"
        fail "$2"
    }
    wait "$1"
}

# click X Y: at a whole display scale (QT_SCALE_FACTOR) the window has that many pixels for each of the scene's.
click() {
    local scale=${QT_SCALE_FACTOR:-1}
    xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1
}

# Confirms the announcement and presses the start button, which works once the services have answered.
start_playing() {
    for _ in $(seq 100); do
        click 270 614
        click 270 676
        sleep 0.3
        grep -qF "onAdLoad" "$data/log" && return
    done
    fail "the game did not start"
}

close_window() {
    kill -TERM "$game"
    wait_for_end "$game" "the game did not end when asked to"
}
