#!/usr/bin/env bash
# Builds Norvik, starts its window on a virtual X display (Xvfb), presses
# "Proračunaj" and saves the window as docs/main-window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target norvik_screenshot
mkdir -p docs
xvfb-run -a -s "-screen 0 1280x1024x24" build/tools/norvik_screenshot docs/main-window.png
echo "Saved docs/main-window.png"
