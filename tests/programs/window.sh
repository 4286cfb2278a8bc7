#!/usr/bin/env bash
# window.sh GAME: plays the start of a game in a real window, with a real pointer. Needs an X display.
source "$(dirname "$0")/../../scripts/window.sh"

open_window "$1"
start_playing
wait_for_log "Game saved successfully."
colours=$(xwd -silent -id "$window" | identify -format %k xwd:-)
((colours > 500)) || fail "the window shows only $colours colours"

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
