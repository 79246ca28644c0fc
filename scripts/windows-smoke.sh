#!/usr/bin/env bash
# Cross-builds the Qt-free targets and the smoke test for 64-bit Windows with
# MinGW-w64 (warnings as errors) and runs the smoke test under Wine in a fresh,
# temporary prefix. The smoke test compares its report with the one the native
# build writes, so the native build directory comes first.
# Usage: scripts/windows-smoke.sh [native build directory, default: build]
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build}
cross=build-win
started=$SECONDS

echo "== Windows cross build (MinGW-w64)"
if [ ! -f "$native/build.ninja" ]; then
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVIK_GUI=OFF \
    -DNORVIK_BENCH=OFF
fi
cmake --build "$native" --target norvik_reference_report
cmake -S . -B "$cross" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORVIK_WERROR=ON \
  -DNORVIK_GUI=OFF -DNORVIK_TESTS=OFF -DNORVIK_BENCH=OFF
cmake --build "$cross"
"$native/tests/windows/norvik_reference_report" "$cross/reference-report.txt"
echo "cross build: $((SECONDS - started)) s"

echo "== Windows smoke test under Wine"
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/norvik-wine.XXXXXX")
export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer prompts in a prefix that lives for one run.
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

booted=$SECONDS
if ! timeout 300 wineboot -i >"$WINEPREFIX/wineboot.log" 2>&1; then
  cat "$WINEPREFIX/wineboot.log" >&2
  echo "wineboot failed or timed out" >&2
  exit 1
fi
echo "wineboot: $((SECONDS - booted)) s"

reference=$(winepath -w "$PWD/$cross/reference-report.txt")
timeout 300 wine "$cross/tests/windows/norvik_smoke.exe" "$reference"
echo "Windows smoke test: $((SECONDS - started)) s in all"
