#!/bin/sh
# SPDX-License-Identifier: MIT
# Builds with the release preset (into build/bench) and prints every performance figure,
# measured side by side in this one run.
set -e
cd "$(dirname "$0")/.."
cmake --preset release -B build/bench >/dev/null
cmake --build build/bench --target quadrivo bench_quadrivo startup_probe place_search
export QT_QPA_PLATFORM=offscreen
# No desktop session here: give the toolkit a runtime folder rather than a warning per process.
if [ -z "$XDG_RUNTIME_DIR" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
fi
echo "== in-process (Google Benchmark)"
build/bench/bench/bench_quadrivo --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=console | tee build/bench/bench_out.txt
awk '/_median/ { t[$1] = $2; u[$1] = $3 }
     END {
        d = t["BM_DrawMapFrame_median"]; f = t["BM_QImageFill_median"]; w = t["BM_WalkthroughFast_median"]
        z = t["BM_DrawMapZoomFrame_median"]
        if (d && f) printf "DrawMap frame / QImage::fill   %.1f (%.1f us / %.2f us)\n", d / f, d, f
        if (z && f) printf "zoom frame / QImage::fill      %.1f (%.1f us / %.2f us)\n", z / f, z, f
        if (z && w) printf "walkthrough at Fast            %.1f ms = %.0f zoom frames\n", w, w * 1000 / z
     }' build/bench/bench_out.txt
echo "== place search"
build/bench/bench/place_search
echo "== batch"
bench/batch.sh build/bench/src/program/quadrivo
echo "== cover"
bench/cover.sh build/bench/src/program/quadrivo
echo "== separate processes"
# The offscreen platform's remarks go to a log, not between the figures.
build/bench/bench/startup_probe measure build/bench/src/program/quadrivo "${REPEATS:-10}" \
    2> build/bench/probe_stderr.txt
echo "== real window under X"
if command -v Xvfb >/dev/null && command -v openbox >/dev/null && command -v xdotool >/dev/null &&
    command -v import >/dev/null; then
    # The machine's other work moves this figure by a tenth or so: WINDOW_RUNS=3 runs it thrice.
    for _ in $(seq "${WINDOW_RUNS:-1}"); do
        bench/window_cpu.sh build/bench/src/program/quadrivo
    done
else
    echo "skipped: needs xvfb, openbox, xdotool and imagemagick"
fi
