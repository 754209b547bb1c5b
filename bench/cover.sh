#!/bin/sh
# SPDX-License-Identifier: MIT
# quadrivo --cover on a GPX track of 100,000 points (a wandering trek over Himachal, some 8 m
# between points) at 1:25,000: wall time and peak memory of the whole run (GDAL's start, the
# reading, the conversion to Everest, the cutting), old series and Open Series, against
# --sheet of one point (the program's start and PROJ's). The goal: under a second.
# Usage: bench/cover.sh [PROGRAM]   (default: the release build in build/bench)
set -e
cd "$(dirname "$0")/.."
q=${1:-build/bench/src/program/quadrivo}
if [ -z "$1" ]; then
    cmake --preset release -B build/bench >/dev/null
    cmake --build build/bench --target quadrivo >/dev/null
fi
if [ ! -x /usr/bin/time ]; then
    echo "skipped: needs /usr/bin/time (Debian package time)"
    exit 0
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

awk -v n="${POINTS:-100000}" 'BEGIN {
    srand(26); lat = 31.9; lon = 76.9; heading = 0.7
    print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    print "<gpx version=\"1.1\" creator=\"bench\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
    print "<trk><name>bench</name><trkseg>"
    for (i = 0; i < n; i++) {
        heading += (rand() - 0.5) * 0.3
        lat += 0.00007 * cos(heading); lon += 0.00008 * sin(heading)
        if (lat < 31.5 || lat > 32.6) heading = 3.1416 - heading
        if (lon < 76.5 || lon > 77.9) heading = -heading
        printf "<trkpt lat=\"%.6f\" lon=\"%.6f\"><ele>2100</ele><time>2026-10-0%dT06:%02d:%02dZ</time></trkpt>\n", lat, lon, i % 9 + 1, (i / 60) % 60, i % 60
    }
    print "</trkseg></trk></gpx>"
}' > "$tmp/track.gpx"
echo "track: $(grep -c '<trkpt' "$tmp/track.gpx") points, $(du -k "$tmp/track.gpx" | cut -f1) KiB"
echo "run                         seconds  max RSS (KiB)  sheets"
measure() {
    label=$1; shift
    /usr/bin/time -f "%e %M" -o "$tmp/time" "$q" "$@" > "$tmp/out" 2>/dev/null
    awk -v l="$label" -v s="$(wc -l < "$tmp/out")" '{ printf "%-27s %-8.2f %-14d %d\n", l, $1, $2, s }' "$tmp/time"
}
for _ in 1 2 3; do
    measure "--cover old 1:25,000" --cover "$tmp/track.gpx" --scale 1:25000
    measure "--cover open 1:25,000" --cover "$tmp/track.gpx" --scale 1:25000 --series open
    measure "--sheet (start, PROJ)" --sheet 32.2 77.2 --datum wgs84
done
