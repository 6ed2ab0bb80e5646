#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks, through that
# prefix alone, that the desktop knows TELK's three file types and names the
# program for each: the desktop entry, the icons and the MIME file land where
# the freedesktop.org tools look.
#   install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
for tool in xdg-mime update-mime-database update-desktop-database desktop-file-validate; do
  command -v "$tool" > /dev/null || { echo "install_test: needs $tool (scripts/setup.sh)"; exit 1; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"

share="$prefix/share"
for file in bin/telk bin/telk-cli share/applications/telk.desktop share/mime/packages/telk.xml \
            share/icons/hicolor/scalable/apps/telk.svg \
            share/icons/hicolor/scalable/mimetypes/text-x-telk-asm.svg; do
  [ -e "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done
desktop-file-validate "$share/applications/telk.desktop"
grep -q '^Exec=telk %F$' "$share/applications/telk.desktop" || { echo "the desktop entry does not take %F"; exit 1; }

# What a package's triggers do on a real system.
update-mime-database "$share/mime"
update-desktop-database "$share/applications"

# A desktop with nothing of the user's and only this prefix's data.
export XDG_DATA_DIRS="$share"
export XDG_DATA_HOME="$work/data-home"
export XDG_CONFIG_HOME="$work/config-home"
export XDG_CONFIG_DIRS="$work/config-dirs"
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CONFIG_DIRS"

status=0
for type in text/x-telk-machine-code text/x-telk-asm text/x-telk-dataset; do
  default="$(xdg-mime query default "$type")"
  if [ "$default" != "telk.desktop" ]; then
    echo "xdg-mime query default $type: '$default', not telk.desktop"
    status=1
  fi
done
# The globs: .asm is TELK's above a generic assembler type; .dat only below
# any other program's.
globs="$share/mime/globs2"
grep -q '^60:text/x-telk-asm:\*\.asm$' "$globs" || { echo ".asm glob missing or of another weight"; status=1; }
grep -q '^10:text/x-telk-dataset:\*\.dat$' "$globs" || { echo ".dat glob missing or of another weight"; status=1; }
grep -q '^50:text/x-telk-machine-code:\*\.tlk$' "$globs" || { echo ".tlk glob missing"; status=1; }
[ "$status" -eq 0 ] && echo "install_test: 3 file types name telk.desktop"
exit "$status"
