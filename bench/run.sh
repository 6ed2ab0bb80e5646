#!/usr/bin/env bash
# Builds the benchmarks in release mode (build-bench/) and runs them all:
# the core's benchmarks, then telk-cli end to end. Arguments go to the core's
# benchmark binary (e.g. --benchmark_repetitions=5).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTELK_GUI=OFF -DTELK_TESTS=OFF \
  -DTELK_BENCH=ON > /dev/null
cmake --build build-bench -j "$(nproc)"
build-bench/bench/telk_bench "$@"
bench/cli_run.sh
bench/test_command.sh
bench/speed_figures.sh
