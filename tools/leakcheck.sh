#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs the whole headless walkthrough under valgrind memcheck and reports what leaked.
#   tools/leakcheck.sh [QUADRIVO_BINARY]   (default: build/bench/src/program/quadrivo)
# No suppressions are needed: Qt and fontconfig leave only "still reachable" blocks at exit.
# Fails when "definitely lost" or "indirectly lost" is not zero, when a leak record has a
# frame of our own code, or when memcheck finds any other error.
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="${1:-$root/build/bench/src/program/quadrivo}"
[ -x "$binary" ] || { echo "leakcheck: no program at $binary (build it first)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
log="$work/memcheck.log"

QT_QPA_PLATFORM=offscreen valgrind --tool=memcheck --leak-check=full \
    --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect \
    --num-callers=30 --log-file="$log" \
    "$binary" --walkthrough 24:25:0 73:25:0 --out "$work/out" >"$work/stdout" 2>"$work/stderr" \
    || { echo "leakcheck: the walkthrough failed:" >&2; cat "$work/stderr" "$log" >&2; exit 1; }

summary() { sed -n "s/.*$1: *\([0-9,]*\) bytes in \([0-9,]*\) blocks.*/\1 bytes in \2 blocks/p" "$log"; }
definite="$(summary 'definitely lost')"
indirect="$(summary 'indirectly lost')"
possible="$(summary 'possibly lost')"
reachable="$(summary 'still reachable')"
errors="$(sed -n 's/.*ERROR SUMMARY: \([0-9,]*\) errors.*/\1/p' "$log")"
own="$(awk '/are (definitely|indirectly) lost/ { inrec = 1; hit = 0; next }
           inrec && /quadrivo::/ { hit = 1 }
           inrec && /^==[0-9]+== $/ { if (hit) n++; inrec = 0 }
           END { print n + 0 }' "$log")"

echo "definitely lost: ${definite:-0 bytes in 0 blocks}"
echo "indirectly lost: ${indirect:-0 bytes in 0 blocks}"
echo "possibly lost:   ${possible:-0 bytes in 0 blocks}"
echo "still reachable: ${reachable:-0 bytes in 0 blocks}"
echo "memcheck errors: ${errors:-0}"
echo "leak records with a frame of our own code: $own"
case "$definite$indirect" in
    ""|"0 bytes in 0 blocks0 bytes in 0 blocks") ;;
    *) echo "leakcheck: FAIL"; grep -A30 "are definitely lost\|are indirectly lost" "$log" | head -150; exit 1 ;;
esac
[ "$own" = 0 ] && [ "${errors:-0}" = 0 ] || { echo "leakcheck: FAIL"; exit 1; }
echo "leakcheck: OK"
