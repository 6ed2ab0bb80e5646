#!/usr/bin/env bash
# Sets up, builds and runs every test of TELK. Exits non-zero on any failure.
#
#   1. build/       the normal build: every test, the fuzz corpora replayed
#      build/web/   the page and telk-cli.mjs (scripts/web.sh build): the
#                   page's unit tests, telk-cli.mjs against the native
#                   telk-cli, and the page end to end in headless chromium
#   2. build-asan/  the same suite built with AddressSanitizer and
#                   UndefinedBehaviorSanitizer
#   3. build-fuzz/  each fuzz target (clang, libFuzzer, ASan + UBSan) for a
#                   bounded time, TELK_FUZZ_SECONDS each (default 30), all at
#                   once. A crash, leak, hang or UB report fails the run and its
#                   input is kept in fuzz/corpus/<target>/ as a regression case.
#
# Arguments are passed to CMake for every build, e.g. -DTELK_GUI=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

echo "== normal build"
scripts/build.sh "$@"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the page: unit tests, telk-cli.mjs against telk-cli, chromium end to end"
scripts/web.sh build
(cd web && npx tsc -p tsconfig.json && node --test tests/unit tests/diff tests/e2e)

echo "== sanitizer build (ASan + UBSan)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELK_SANITIZE=ON "$@" > /dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz targets, ${TELK_FUZZ_SECONDS:-30} s each"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "$@" -DTELK_GUI=OFF -DTELK_TESTS=OFF -DTELK_FUZZ=ON > /dev/null
cmake --build build-fuzz -j "$jobs"
scripts/fuzz.sh "${TELK_FUZZ_SECONDS:-30}"
