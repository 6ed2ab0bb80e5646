#!/usr/bin/env bash
# Sets up, builds and starts the TELK desktop program. Arguments go to telk.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh -DTELK_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "telk needs a desktop session (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
  echo "Without one, start it under a virtual display: xvfb-run scripts/run.sh" >&2
  exit 1
fi
exec build/desktop/app/telk "$@"
