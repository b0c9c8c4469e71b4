#!/bin/sh
# Runs a fuzz target over its corpus with a temporary directory of its own
# and fails when the run left anything in it.
set -eu
map=$(mktemp -d)
TMPDIR="$map" "$1" "$2" >/dev/null
over=$(ls -A "$map")
rmdir "$map" 2>/dev/null || { echo "left behind: $over"; rm -rf "$map"; exit 1; }
