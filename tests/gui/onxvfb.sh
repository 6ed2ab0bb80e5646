#!/usr/bin/env bash
# onxvfb.sh COMMAND ARGS...: runs COMMAND on a private X server (Xvfb) of
# its own, for what only a real window system shows, such as which window a
# newly shown one leaves the keyboard in (the offscreen platform makes every
# shown window active). Xvfb picks a free display itself (-displayfd), so
# tests run side by side never share one. Where no X server can start, it
# says "no X server could start" and succeeds, which CTest reports as skipped.
set -u
skip() { echo "no X server could start: $1"; exit 0; }
command -v Xvfb > /dev/null || skip "Xvfb is not installed"

dir=$(mktemp -d) || skip "no temporary folder"
trap 'kill "$server" 2> /dev/null; wait "$server" 2> /dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3> "$dir/display" 2> "$dir/log" &
server=$!
# Xvfb writes the display's number once it accepts clients.
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  kill -0 "$server" 2> /dev/null || skip "$(tail -1 "$dir/log")"
  sleep 0.1
done
display=$(tr -dc 0-9 < "$dir/display")
[ -n "$display" ] || skip "Xvfb gave no display"
DISPLAY=":$display" "$@"
