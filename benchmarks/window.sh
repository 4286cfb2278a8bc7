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
    printf '%-52s%9s %-3s%15s target %4s %-3s %s\n' "$1" "$2" "$4" "" "$3" "$4" "$verdict"
}

# The reference workload of the other benchmarks, timed here too, which says how much slower this machine is
# than that on which the targets were set.
read -r reference pace slowness < <(timeout --foreground 1m "$1/screens-bench" --pace) || true
[[ -n ${slowness:-} ]] || { echo "The reference workload did not run." >&2; exit 1; }
printf '%-52s%9s ms %7s x its time on the targets'"'"' machine, by which they widen if above 1\n' \
    "Reference workload" "$reference" "$pace"

# judge_time FIGURE VALUE LIMIT UNIT MILLISECONDS_IN_UNIT: a figure that depends on the machine, also as a ratio of
# the time that it stands for to the reference's, against its limit widened by the machine's slowness.
judge_time() {
    local verdict
    verdict=$(awk -v value="$2" -v limit="$3" -v unit="$4" -v scale="$5" -v slowness="$slowness" \
        -v reference="$reference" 'BEGIN {
        widened = limit * slowness
        printf "%9.1f %-3s%7.3f x ref  target %4.3g %-3s %s", value, unit, value * scale / reference, widened,
            unit, value <= widened ? "met" : "MISSED"
    }')
    [[ $verdict == *met ]] || status=1
    printf '%-52s%s\n' "$1" "$verdict"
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
    timeout --foreground 1m "$1/tolmira-monkey" --start "$save" --actions 0 --keep "$data" >/dev/null 2>&1 ||
        { echo "The $save save could not be made." >&2; exit 1; }
    # A stamp in the future means no absence, and an enemy far ahead takes the fastest fire without dying.
    [[ $save == new ]] ||
        sed -i 's/"_LastModifyTime": "20/"_LastModifyTime": "29/; s/"MonsterLevel": /&9/' "$data/fileskvdo_2.txt"
    open_window "$1/tolmira"
    ((scale == 1)) && judge_time "Start to first frame, $save game" "$start_ms" 500 ms 1
    start_playing
    sleep 2
    before=$(cpu_ticks)
    frames_before=$(frames)
    sleep "$seconds"
    share=$(awk -v ticks=$(($(cpu_ticks) - before)) -v second="$(getconf CLK_TCK)" -v seconds="$seconds" \
        'BEGIN { printf "%.1f", ticks * 100 / second / seconds }')
    if ((scale == 1)); then
        # A hundredth of a core is ten milliseconds of each second.
        judge_time "Share of a core in battle, $save game" "$share" 10 % 10
        judge "Resident in battle, $save game" "$(awk '/VmRSS/ {print int($2 / 1000)}' "/proc/$game/status")" 120 MB
    else
        printf '%-52s%9s %-3s\n' "Share of a core in battle, $save game, scale $scale" "$share" %
    fi
    # Only frames in which something moves are drawn, so a slow battle draws fewer than sixty a second.
    echo "  at $((($(frames) - frames_before) / seconds)) frames drawn a second"
    close_window
done
exit $status
