#!/usr/bin/env bash
# window.sh PROGRAMS: measures the game in a real window, on a new save and on a late-game one.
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

for save in new late; do
    rm -rf "$data"
    "$1/tolmira-monkey" --start "$save" --actions 0 --keep "$data" >/dev/null 2>&1
    # A stamp in the future means no absence, and so no dialog over the battle.
    [[ $save == new ]] || sed -i 's/"_LastModifyTime": *"20/"_LastModifyTime": "29/' "$data/fileskvdo_2.txt"
    open_window "$1/tolmira"
    judge "Start to first frame, $save game" "$start_ms" 500 ms
    start_playing
    sleep 2
    before=$(cpu_ticks)
    sleep "$seconds"
    judge "Share of a core in battle, $save game" $((($(cpu_ticks) - before) * 100 / $(getconf CLK_TCK) / seconds)) 10 %
    judge "Resident in battle, $save game" "$(awk '/VmRSS/ {print int($2 / 1000)}' "/proc/$game/status")" 120 MB
    close_window
done
exit $status
