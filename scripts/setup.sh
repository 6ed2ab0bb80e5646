#!/usr/bin/env bash
# Installs every Debian package that building, running and testing TELK need.
# Safe to run again: it does nothing when all are present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev nlohmann-json3-dev libtomlplusplus-dev libxml2-utils
  # raw deflate for the links of telk-cli assignment
  zlib1g-dev
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-svg-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev libx11-dev
  fonts-liberation
  xvfb xauth x11-utils xdotool imagemagick
  poppler-utils
  # scripts/expected.sh writes the help pages' samples with python3.
  python3
  cups cups-client cups-bsd printer-driver-cups-pdf libcups2-dev
  clang libclang-rt-14-dev
  time hyperfine
  lintian dpkg-dev fakeroot file shared-mime-info desktop-file-utils xdg-utils
  # The page: the core compiled with emscripten, node for the build, the
  # tests and telk-cli.mjs, chromium for the end-to-end tests.
  emscripten nodejs chromium
)
# npm comes with some builds of nodejs; Debian's own comes as a package.
if ! command -v npm > /dev/null; then
  packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
