#!/usr/bin/env bash
# Clears level 1 in a real window with the real mouse, quits, and finds the clear on the next start.
# Usage: xvfb-run --server-args '-screen 0 1280x1024x24' window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
data=$(mktemp -d)
"$build/vermel" --data-dir "$data" --language en &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

# A window of another shape than the screen's, so that the mouse must find its way past the bars.
window=$(timeout 30 xdotool search --sync --name '^Vermel$' | head -n 1)
xdotool windowsize --sync "$window" 575 667
point_at() { xdotool mousemove --window "$window" $((100 + $1 / 2)) $((667 - $2 / 2)); }
is_cleared() { grep -qs Is_Clear_Stage_1 "$data"/prefs.yaml; }

# The title's play button is pressed blindly. The result screen has its retry button there, for a machine too slow for one round.
for _ in 1 2 3 4 5 6; do
    sleep 4
    point_at 375 365
    xdotool click 1
    sleep 1
    point_at 200 700
    xdotool mousedown 1
    for x in $(seq 206 6 392); do
        point_at "$x" 700
        sleep 0.02
    done
    xdotool mouseup 1
    # Level 1 holds its strand for 5 s, and the result waits a moment more.
    sleep 8
    ! is_cleared || break
done

# Losing focus is going to the background, where the game stands still and waits for events.
other=$(mktemp -d)
"$build/vermel" --data-dir "$other" --language en &
second=$!
trap 'kill "$game" "$second" 2>/dev/null || true; rm -rf "$data" "$other"' EXIT
xdotool windowfocus --sync "$(timeout 30 xdotool search --sync --pid "$second" | head -n 1)"
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(ticks)
sleep 3
busy=$(($(ticks) - before))
kill -TERM "$second"
wait "$second"
[ "$busy" -le 5 ] || { echo "the game used $busy ticks of the processor in 3 s without focus"; exit 1; }

kill -TERM "$game"
wait "$game"
printf 'pref Unlocked_stage\nexpect "value":2\n' | "$build/playtest" run --data-dir "$data"
