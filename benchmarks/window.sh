#!/usr/bin/env bash
# window.sh PROGRAMS: measures the game in a real window, on a new save and on a late-game one, and the late game
# again at display scale 2 (a window of 1080x1920), which needs a screen 2100 pixels high.
source "$(dirname "$0")/../scripts/window.sh"
seconds=20
status=0

# judge FIGURE VALUE LIMIT UNIT
judge() {
    local verdict=met
    (($2 <= $3)) || verdict=MISSED status=1
    printf '%-52s%9s %-3s target %4s %-3s %s\n' "$1" "$2" "$4" "$3" "$4" "$verdict"
}

cpu_ticks() {
    awk '{print $14 + $15}' "/proc/$game/stat"
}

frames() {
    grep -c "Frame rendered" "$data/log"
}

export QT_LOGGING_RULES=qt.scenegraph.time.renderloop.debug=true
for run in "new 1" "late 1" "late 2"; do
    read -r save scale <<<"$run"
    export QT_SCALE_FACTOR=$scale
    rm -rf "$data"
    "$1/tolmira-monkey" --start "$save" --actions 0 --keep "$data" >/dev/null 2>&1
    # A stamp in the future means no absence, and an enemy far ahead takes the fastest fire without dying.
    [[ $save == new ]] ||
        sed -i 's/"_LastModifyTime": "20/"_LastModifyTime": "29/; s/"MonsterLevel": /&9/' "$data/fileskvdo_2.txt"
    open_window "$1/tolmira"
    ((scale == 1)) && judge "Start to first frame, $save game" "$start_ms" 500 ms
    start_playing
    sleep 2
    before=$(cpu_ticks)
    frames_before=$(frames)
    sleep "$seconds"
    share=$((($(cpu_ticks) - before) * 100 / $(getconf CLK_TCK) / seconds))
    if ((scale == 1)); then
        judge "Share of a core in battle, $save game" "$share" 10 %
        judge "Resident in battle, $save game" "$(awk '/VmRSS/ {print int($2 / 1000)}' "/proc/$game/status")" 120 MB
    else
        printf '%-52s%9s %-3s\n' "Share of a core in battle, $save game, scale $scale" "$share" %
    fi
    # Only frames in which something moves are drawn, so a slow battle draws fewer than sixty a second.
    echo "  at $((($(frames) - frames_before) / seconds)) frames drawn a second"
    close_window
done
exit $status
