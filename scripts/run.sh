#!/usr/bin/env bash
# Sets up, builds and runs TELK on the example program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DTELK_TESTS=OFF
exec build/cli/telk-cli run examples/add.tlk "$@"
