#!/bin/sh
# SPDX-License-Identifier: MIT
# CPU seconds per wall second of the real window over a walkthrough at Normal speed, as a
# learner runs it: an X screen with a window manager, the point picked on the idle map, START
# and Next pressed at the tool bar; only the program's own CPU time (user + system) counts.
# Needs xvfb, openbox, xdotool and imagemagick.
# Usage: bench/window_cpu.sh [path/to/quadrivo]
set -e
cd "$(dirname "$0")/.."
program=${1:-build/bench/src/program/quadrivo}
display=:${CPU_DISPLAY:-95}
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill $quadrivo $wm $xvfb 2>/dev/null' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 & wm=$!
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 & quadrivo=$!
# The opening zoom runs at Normal speed, the window's default.
sleep 6
# The tool bar's seven buttons are each a seventh of the screen wide; START / Next is the second,
# Repeat the third.
click() { DISPLAY=$display xdotool mousemove "$1" "$2" click 1; }
# Repeat's caption turns from grey to olive when a step has finished; reading the screen costs
# the program nothing.
step_done() {
    DISPLAY=$display import -window root -crop 100x24+437+733 txt:- 2>/dev/null |
        grep -cE 'olive|srgb\(128,128,0\)' | awk '{ exit !($1 > 50) }'
}
wait_for() { # "done" or "running", at most 300 s
    for _ in $(seq 600); do
        if step_done; then [ "$1" = done ] && return 0; else [ "$1" = running ] && return 0; fi
        sleep 0.5
    done
    echo "the walkthrough did not go on; see the screen with SHOT=file.png" >&2
    return 1
}
# A place on the idle map (sheet 54 in the maximised window) fills the fields.
click "${PICK_X:-745}" "${PICK_Y:-290}"
sleep 1
ticks=$(getconf CLK_TCK)
cpu() { sed 's/^.*) //' "/proc/$quadrivo/stat" | awk -v t="$ticks" '{ printf "%.3f", ($12 + $13) / t }'; }
now() { date +%s.%N; }
cpu0=$(cpu)
wall0=$(now)
for step in 0 1 2 3; do
    click 292 745
    wait_for running
    wait_for done
done
cpu1=$(cpu)
wall1=$(now)
# SHOT=file.png keeps the screen at the end, to see that the last step was reached.
if [ -n "$SHOT" ]; then DISPLAY=$display import -window root "PNG24:$SHOT"; fi
awk -v c0="$cpu0" -v c1="$cpu1" -v w0="$wall0" -v w1="$wall1" 'BEGIN {
    printf "real window, Normal walkthrough: wall %.1f s cpu %.3f s ratio %.4f (goal <= 0.02)\n",
        w1 - w0, c1 - c0, (c1 - c0) / (w1 - w0) }'
