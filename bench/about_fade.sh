#!/bin/sh
# SPDX-License-Identifier: MIT
# Watches the About box fade in on a real X screen under a window manager with a compositor, as
# a learner sees it: samples the composited screen over the box as fast as it can and counts
# how often the box's shade changed. A fade whose opacity steps reach the screen in bursts shows
# as a few coarse jumps. Needs xvfb, openbox, xcompmgr, xdotool and imagemagick.
# Usage: bench/about_fade.sh [path/to/quadrivo]
set -e
cd "$(dirname "$0")/.."
program=${1:-build/debug/src/program/quadrivo}
display=:${FADE_DISPLAY:-97}
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill $quadrivo $compositor $wm $xvfb 2>/dev/null' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 & wm=$!
DISPLAY=$display xcompmgr >/dev/null 2>&1 & compositor=$!
DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 & quadrivo=$!
sleep 3
# About is the last of the seven tool-bar buttons; the box opens centred on the 1366 x 768 screen.
DISPLAY=$display xdotool mousemove 1268 745 click 1
for _ in $(seq 30); do
    DISPLAY=$display import -window root -crop 420x240+473+270 -format '%[fx:mean]\n' info:- \
        2>/dev/null
done | awk 'NR > 1 && $1 != last { changes++ } { last = $1 }
            END { printf "About box fade-in: the shade changed %d times in %d samples of the screen\n", changes, NR }'
