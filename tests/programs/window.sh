#!/usr/bin/env bash
# window.sh GAME: plays the start of a game in a real window, with a real pointer, and turns a second game away.
# Needs an X display.
source "$(dirname "$0")/../../scripts/window.sh"

open_window "$1"
start_playing
wait_for_log "Game saved successfully."
colours=$(xwd -silent -id "$window" | identify -format %k xwd:-)
((colours > 500)) || fail "the window shows only $colours colours"

# A second game on the same folder says why in a window of its own, and fails once the player closes it.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --data-dir "$data" 2>"$data/second" &
second=$!
refusal=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tolmira：无法启动$') ||
    fail "the second game showed no window"
grep -qF "already running" "$data/second" || fail "the second game gave no reason"
eval "$(xdotool getwindowgeometry --shell "$refusal")"
scale=${QT_SCALE_FACTOR:-1}
# The middle of its close button is 84 and 48 pixels from the window's bottom right corner.
xdotool mousemove --window "$refusal" $((WIDTH - 84 * scale)) $((HEIGHT - 48 * scale)) click 1
status=0
wait_for_end "$second" "its window did not close" || status=$?
((status == 1)) || fail "the second game ended with $status"

saves=$(grep -c "Game saved" "$data/log")
close_window || fail "the game did not end cleanly"
(($(grep -c "Game saved" "$data/log") > saves)) || fail "closing did not save"
if grep -F ".qml" "$data/log"; then fail "the scene gave warnings"; fi
# Qt Multimedia's lines about its back end and the sound server read as failures to a player; the game itself
# says, once, when sound cannot start.
if grep -E "^qt\.multimedia|VDPAU|^PulseAudioService|QIODevice::seek" "$data/log"; then
    fail "Qt Multimedia's own lines reached the terminal"
fi
(($(grep -c "There is no sound" "$data/log") <= 1)) || fail "the game said more than once that there is no sound"
