#!/usr/bin/env bash
# Renders the application icon src/res/icons/celvo.svg into the PNG sizes installed beside it
# (src/res/icons/celvo-N.png). The PNGs are committed, so a build needs no SVG renderer; run this
# after changing the SVG. Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../src/res/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" celvo.svg -o "celvo-$size.png"
done
