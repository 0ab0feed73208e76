#!/usr/bin/env bash
# Sets up and builds, then shows Celvo at work on a bundled example crossword.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
example=examples/kitten.nmg
cli=build/bin/celvo-cli
"$cli" info "$example"
out=$(mktemp -d)
"$cli" calc "$example" "$out/kitten-recalculated.nmg"
"$cli" info "$out/kitten-recalculated.nmg"
rm -rf "$out"
