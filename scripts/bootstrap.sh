#!/usr/bin/env bash
# Installs the Debian packages the build needs (only those missing), configures and builds into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# qt6-base-dev: Widgets and Qt Test; qt6-qpa-plugins: the X11 and Wayland platform plugins the window
# needs on a desktop (the widget tests run on the offscreen plugin, which Qt itself carries);
# qt6-translations-l10n: Qt's file and colour dialogs in Russian; clang-14 and libclang-rt-14-dev:
# the fuzzers; desktop-file-utils, appstream and dpkg-dev: the checks of the installed files and
# the Debian package; libcadical-dev: the satisfiability solver of the search (a static library);
# libpugixml-dev: the puzzle XML format; picture decoding for celvo-cli, which links no Qt (each
# library is also the encoder that writes the tests' picture fixtures): libspng-dev for PNG (with
# its image-size and chunk limits), libjpeg62-turbo-dev for JPEG (scaled decoding, a scan limit),
# libgif-dev for GIF and libwebp-dev for WebP, and pkg-config, which finds libspng;
# qt6-tools-dev, qt6-l10n-tools and qt6-tools-dev-tools: the translation files (lupdate,
# lrelease) of the window; poppler-utils: pdftotext and pdfinfo, with which the tests read back the
# PDF sheets the window writes; x11-common: the X11 colour table (rgb.txt) from which
# scripts/make-x11-colors.sh makes the colour names of .g files.
packages=(g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev qt6-base-dev
    qt6-qpa-plugins qt6-translations-l10n clang-14 libclang-rt-14-dev desktop-file-utils appstream
    dpkg-dev libcadical-dev libpugixml-dev libspng-dev libjpeg62-turbo-dev libgif-dev libwebp-dev
    pkg-config qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools poppler-utils x11-common)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build -j"${JOBS:-$(nproc)}"
