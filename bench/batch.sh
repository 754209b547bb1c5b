#!/bin/sh
# SPDX-License-Identifier: MIT
# quadrivo --batch on decimal input: rows per second and peak memory at 10,000, 100,000 and
# 1,000,000 rows, against the same points asked one process each with --sheet; then rows given
# by place name (own, former and Devanagari names, a state, its short form, a place in Nepal).
# Usage: bench/batch.sh [PROGRAM]   (default: the release build in build/bench)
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

# Points over the mainland, half typed in Everest and half in WGS 84, five decimals.
points() {
    awk -v n="$1" 'BEGIN {
        srand(7); print "name,lat,lon,datum"
        for (i = 0; i < n; i++)
            printf "p%d,%.5f,%.5f,%s\n", i, 20 + rand() * 10, 73 + rand() * 10, (i % 2 ? "wgs84" : "everest")
    }'
}

echo "rows      seconds  rows/s     max RSS (KiB)"
for n in 10000 100000 1000000; do
    points "$n" > "$tmp/in.csv"
    /usr/bin/time -f "%e %M" -o "$tmp/time" "$q" --batch "$tmp/in.csv" > "$tmp/out.csv" 2>/dev/null ||
        [ $? -eq 1 ]
    rows=$(($(wc -l < "$tmp/out.csv") - 1))
    [ "$rows" -eq "$n" ] || { echo "error: $rows rows out of $n" >&2; exit 1; }
    # time writes "Command exited with non-zero status 1" first when some rows had no numbers.
    tail -n 1 "$tmp/time" > "$tmp/figures"
    awk -v n="$n" '{ printf "%-9d %-8.2f %-10.0f %d\n", n, $1, ($1 > 0 ? n / $1 : 0), $2 }' "$tmp/figures"
    eval "batch_$n=\$(cut -d' ' -f1 \"$tmp/figures\")"
done

# Rows by place name, 200,000 of them over a mix of the names people type.
places() {
    awk -v n="$1" 'BEGIN {
        k = split("Dehradun|Shimla|Simla|Poona|Bombay|Calcutta|Manali, Himachal Pradesh|Munnar|" \
                  "Darjeeling|Kathmandu|Mount Abu|Ooty|Trivandrum|Varanasi|Port Blair|" \
                  "Kathmandu, Nepal|Manali, HP|Baroda, Gujarat|" \
                  "\xe0\xa4\x89\xe0\xa4\xa6\xe0\xa4\xaf\xe0\xa4\xaa\xe0\xa5\x81\xe0\xa4\xb0, Rajasthan|" \
                  "\xe0\xa4\xb6\xe0\xa4\xbf\xe0\xa4\xae\xe0\xa4\xb2\xe0\xa4\xbe", names, "|")
        print "id,place"
        for (i = 0; i < n; i++)
            printf "%d,\"%s\"\n", i, names[i % k + 1]
    }'
}
n=200000
places "$n" > "$tmp/places.csv"
/usr/bin/time -f "%e %M" -o "$tmp/time" "$q" --batch "$tmp/places.csv" > "$tmp/out.csv" 2>/dev/null ||
    [ $? -eq 1 ]
rows=$(($(wc -l < "$tmp/out.csv") - 1))
[ "$rows" -eq "$n" ] || { echo "error: $rows place rows out of $n" >&2; exit 1; }
tail -n 1 "$tmp/time" | awk -v n="$n" '{
    printf "place rows: %d in %.2f s, %.0f rows/s, max RSS %d KiB\n", n, $1, ($1 > 0 ? n / $1 : 0), $2 }'

# The same kind of points through --sheet, one process each.
sheets=${SHEETS:-100}
points "$sheets" | tail -n +2 > "$tmp/some.csv"
start=$(date +%s.%N)
while IFS=, read -r name lat lon datum; do
    "$q" --sheet "$lat" "$lon" --datum "$datum" > /dev/null
done < "$tmp/some.csv"
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v k="$sheets" -v b="$batch_1000000" 'BEGIN {
    per = (e - s) / k; row = b / 1000000
    printf "--sheet, one process a point: %.1f ms a point (%d points)\n", per * 1000, k
    printf "--batch: %.2f us a row; --batch is %.0f times faster\n", row * 1e6, per / row
}'
