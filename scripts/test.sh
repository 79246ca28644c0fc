#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every
# test, then the Windows smoke test (cross-built, run under Wine).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVIK_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/windows-smoke.sh build
