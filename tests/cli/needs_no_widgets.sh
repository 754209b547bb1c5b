#!/bin/sh
# SPDX-License-Identifier: MIT
# Fails when any of the programs given needs Qt's widgets library: what the console-only build
# makes must run where Qt Widgets is not installed.
# Usage: needs_no_widgets.sh PROGRAM...
status=0
for program; do
    needed=$(objdump -p "$program" | grep NEEDED) || { echo "cannot read $program"; exit 1; }
    if echo "$needed" | grep -q 'libQt6Widgets'; then
        echo "$program needs libQt6Widgets"
        status=1
    fi
done
exit $status
