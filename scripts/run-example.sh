#!/usr/bin/env bash
# Sets up and builds, then shows Celvo at work on a bundled example crossword: its header, the clue
# check, the solution by line logic, the clues calculated back from that picture, and the count of
# all its solutions.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
example=${1:-examples/tulips.nmg}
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
