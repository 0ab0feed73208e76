#!/usr/bin/env bash
# Sets up and builds, then starts the Celvo window on a bundled example crossword (it needs a
# display). With --cli it shows the core at work in the terminal instead: the file's header, the
# clue check, the solution by line logic, the clues calculated back from that picture, and the
# count of all its solutions.
#
#   bash scripts/run-example.sh [--cli] [FILE.nmg]
#
# JOBS (default: every core) sets how many jobs build at once.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=window
if [ "${1:-}" = "--cli" ]; then
    mode=cli
    shift
fi
example=${1:-examples/tulips.nmg}
# The window needs a display: say so before a build that could not be shown.
if [ "$mode" = window ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
    [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "run-example: no display (DISPLAY and WAYLAND_DISPLAY are unset), so the window cannot open." >&2
    echo "  bash scripts/run-example.sh --cli          shows the example in the terminal instead" >&2
    echo "  xvfb-run -a bash scripts/run-example.sh    runs the window on a virtual display" >&2
    exit 1
fi
bash scripts/bootstrap.sh

if [ "$mode" = window ]; then
    exec build/bin/celvo "$example"
fi

cli=build/bin/celvo-cli
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
set -x
"$cli" info "$example"
"$cli" check "$example"
"$cli" solve "$example" --grid -o "$out/solved.nmg"
"$cli" calc "$out/solved.nmg" "$out/recalculated.nmg"
"$cli" info "$out/recalculated.nmg"
"$cli" count "$example"
