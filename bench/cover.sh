#!/bin/sh
# SPDX-License-Identifier: MIT
# quadrivo --cover on a GPX track of 100,000 points (a wandering trek over Himachal, some 8 m
# between points) at 1:25,000: wall time and peak memory of the whole run (GDAL's start, the
# reading, the conversion to Everest, the cutting), old series and Open Series, against
# --sheet of one point (the program's start and PROJ's). The goal: under a second. Then an area
# of 20,000 vertices at 1:10,000 (some 5,000 sheets).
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
# An area of 20,000 vertices some 4 degrees across (a state's outline), in GeoJSON.
awk 'BEGIN {
    n = 20000; printf "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\","
    printf "\"properties\":{},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[["
    for (i = 0; i <= n; i++) {
        a = 2 * 3.14159265358979 * i / n; r = 2 + 0.1 * sin(37 * a)
        printf "%s[%.6f,%.6f]", (i ? "," : ""), 80 + r * cos(a), 25 + r * sin(a)
    }
    print "]]}}]}"
}' > "$tmp/area.geojson"
echo "run                         seconds  max RSS (KiB)  sheets"
measure() {
    label=$1; shift
    /usr/bin/time -f "%e %M" -o "$tmp/time" "$q" "$@" > "$tmp/out" 2>/dev/null
    awk -v l="$label" -v s="$(wc -l < "$tmp/out")" '{ printf "%-27s %-8.2f %-14d %d\n", l, $1, $2, s }' "$tmp/time"
}
for _ in 1 2 3; do
    measure "--cover old 1:25,000" --cover "$tmp/track.gpx" --scale 1:25000
    measure "--cover open 1:25,000" --cover "$tmp/track.gpx" --scale 1:25000 --series open
    measure "--cover area open 1:10,000" --cover "$tmp/area.geojson" --scale 1:10000 --series open
    measure "--sheet (start, PROJ)" --sheet 32.2 77.2 --datum wgs84
done
