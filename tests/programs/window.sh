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
