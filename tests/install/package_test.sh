#!/usr/bin/env bash
# Builds the Debian package with cpack from the build's install rules and
# checks what a lab would install: the programs, the desktop entry, the icon
# and the MIME file, declared library dependencies, and no lintian error.
#   package_test.sh BUILD_DIR
set -euo pipefail
build="$1"
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" > /dev/null || { echo "package_test: needs $tool (scripts/setup.sh)"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log") ||
  { cat "$work/cpack.log"; exit 1; }
deb="$(ls "$work"/out/telk_*.deb)"
dpkg-deb --contents "$deb" | awk '{ print $6 }' > "$work/contents"
status=0
for file in ./usr/bin/telk ./usr/bin/telk-cli ./usr/share/applications/telk.desktop \
            ./usr/share/icons/hicolor/scalable/apps/telk.svg ./usr/share/mime/packages/telk.xml \
            ./usr/share/icons/hicolor/scalable/mimetypes/text-x-telk-asm.svg \
            ./usr/share/doc/telk/copyright; do
  grep -qx -- "$file" "$work/contents" || { echo "not in the package: $file"; status=1; }
done
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6widgets6 libqt6core6 libstdc++6 libc6; do
  [[ $depends == *"$library"* ]] || { echo "Depends lacks $library: $depends"; status=1; }
done
lintian --no-tag-display-limit "$deb" > "$work/lintian" 2>&1 || true
if grep -q '^E:' "$work/lintian"; then
  echo "lintian reports errors:"; grep '^E:' "$work/lintian"; status=1
fi
[ "$status" -eq 0 ] && echo "package_test: $(basename "$deb") holds the programs, desktop entry, icons and MIME file"
exit "$status"
