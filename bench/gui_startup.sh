#!/usr/bin/env bash
# Times the desktop program's start: from process start until its main
# window "TELK for Windows" is mapped on an X server of its own (Xvfb, no
# window manager), warm (repeated runs, median) and cold (the page cache
# dropped before each run), and its resident memory once the window is shown;
# side by side with a bare Qt 6 MDI window (bench/baremdi) built in the same
# run and measured the same way, and the ratios of the two.
#   bench/gui_startup.sh [WARM_RUNS [COLD_RUNS]]     (default 21 and 5)
# Cold runs drop the whole page cache of the machine where that is allowed
# (root, /proc/sys/vm/drop_caches); elsewhere, or with COLD=files, they evict
# only the pages of the files the program reads, which is kinder to a shared
# machine.
# Uses build-gui-bench/desktop/app/telk (built here in release mode), or $TELK;
# the bare window is always built here (build-gui-bench/baremdi).
# Needs Xvfb, xev and xprop (x11-utils), coreutils' dd; strace if present
# (to find every file the program opens, for the cold runs).
#
# The moment of mapping is taken from the X server's own MapNotify event,
# read from xev as it arrives, for the window whose _NET_WM_PID is the
# program's: no polling interval, and nothing in the program knows it is
# being measured.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-21}"
cold_runs="${2:-5}"

if [ -z "${TELK:-}" ]; then
  cmake -S . -B build-gui-bench -DCMAKE_BUILD_TYPE=Release -DTELK_TESTS=OFF > /dev/null
  cmake --build build-gui-bench -j 2 --target telk > /dev/null
  TELK=build-gui-bench/desktop/app/telk
fi
telk="$(realpath "$TELK")"
cmake -S bench/baremdi -B build-gui-bench/baremdi -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build-gui-bench/baremdi -j 2 > /dev/null
bare="$(realpath build-gui-bench/baremdi/baremdi)"
for tool in Xvfb xev xprop dd; do
  command -v "$tool" > /dev/null || { echo "gui_startup: needs $tool (scripts/setup.sh)" >&2; exit 1; }
done

work="$(mktemp -d)"
xvfb_pid=""
xev_pid=""
finish() {
  [ -n "$xev_pid" ] && kill "$xev_pid" 2> /dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# An X server of our own on the first free display; it tells us which.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 10 -u "$display_fd" display_number
export DISPLAY=":$display_number"
# A session's private run-time folder, as a desktop login gives one.
export XDG_RUNTIME_DIR="$work/runtime"
# Settings and recovery copies of a fresh user, not the caller's.
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# The X server's structure events under the root window, as they happen.
exec {events}< <(exec stdbuf -oL xev -root -event substructure)
xev_pid=$!
sleep 0.3

now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }

# Waits for the MapNotify of the top-level window named name of process
# pid; prints the time it arrived (microseconds). Fails after 10 s without one.
wait_for_map() {
  local pid=$1 name=$2 line window
  while read -r -t 10 -u "$events" line; do
    [[ $line == MapNotify* ]] || continue
    local arrived; arrived=$(now_us)
    read -r -t 1 -u "$events" line || return 1
    window=${line#*window }
    window=${window%%,*}
    if xprop -id "$window" _NET_WM_PID 2> /dev/null | grep -q "= $pid\$" &&
       xprop -id "$window" _NET_WM_NAME 2> /dev/null | grep -qF "\"$name\""; then
      echo "$arrived"
      return 0
    fi
  done
  return 1
}

# The files the program reads on its way to the window: its mappings once
# shown, and with strace every file it opens (fonts, configuration,
# plugins, caches).
files_of_start() {
  local program=$1 name=$2 list="$work/files" tracer="" pid child
  rm -f "$work/strace" "$list"
  if command -v strace > /dev/null; then
    strace -f -qq -e trace=openat -e status=successful -o "$work/strace" "$program" > /dev/null 2>&1 &
    tracer=$!
    # The traced program is a descendant of the tracer: follow the first
    # children down until the process runs the program itself.
    pid=$tracer
    while [ "$(readlink "/proc/$pid/exe" 2> /dev/null)" != "$program" ]; do
      sleep 0.01
      child=""
      read -r child _ < "/proc/$pid/task/$pid/children" 2> /dev/null || true
      if [ -n "$child" ]; then pid=$child; fi
    done
  else
    "$program" > /dev/null 2>&1 &
    pid=$!
  fi
  wait_for_map "$pid" "$name" > /dev/null
  sleep 1
  awk '$6 ~ /^\// { print $6 }' "/proc/$pid/maps" > "$list"
  kill "$pid"
  wait ${tracer:-$pid} 2> /dev/null || true
  [ -f "$work/strace" ] && sed -n 's/.*openat([^"]*"\([^"]*\)".*/\1/p' "$work/strace" >> "$list"
  echo "$program" >> "$list"
  sort -u "$list" | while read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done
}

# Drops the page cache: all of it where the system allows, else the pages of
# the program's own files (pages that other processes keep mapped stay).
whole_cache=no
drop_caches() {
  if [ "${COLD:-}" != files ] && { echo 3 > /proc/sys/vm/drop_caches; } 2> /dev/null; then
    whole_cache=yes
    return 0
  fi
  while read -r f; do
    dd if="$f" iflag=nocache count=0 status=none 2> /dev/null || true
  done < "$work/start-files"
}

# How much of the program's files is in the page cache, in MB.
cached_mb() {
  { xargs -d '\n' fincore -b -n -o RES < "$work/start-files" 2> /dev/null || true; } |
    awk '{ s += $1 } END { print int(s / 1048576) }'
}

# One start of program (window name): prints milliseconds to the mapped window (with a fraction) and,
# with "memory", the resident memory in KB one second after it was mapped.
one_start() {
  local program=$1 name=$2 start end pid rss=""
  start=$(now_us)
  "$program" > /dev/null 2>&1 &
  pid=$!
  end=$(wait_for_map "$pid" "$name") || { kill "$pid" 2> /dev/null; echo "gui_startup: no window" >&2; exit 1; }
  if [ "${3:-}" = memory ]; then
    sleep 1
    rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  fi
  kill "$pid"; wait "$pid" 2> /dev/null || true
  awk -v us=$(( end - start )) -v rss="$rss" 'BEGIN { printf "%.1f %s\n", us / 1000, rss }'
}

summary() {
  sort -n | awk -v what="$1" '{ t[NR] = $1 } END {
    printf "%-10s median %6.1f ms   min %6.1f ms   max %6.1f ms   (%d runs)\n",
           what, t[int((NR + 1) / 2)], t[1], t[NR], NR }'
}

median() {
  sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

{ files_of_start "$telk" "TELK for Windows"; files_of_start "$bare" "Bare MDI"; } | sort -u > "$work/start-files"
total_kb=$(xargs -d '\n' du -cLk < "$work/start-files" | tail -1 | cut -f1)

# The first start after building fills the caches. The two programs take
# turns, so a change of the machine's load falls on both alike.
one_start "$telk" "TELK for Windows" > /dev/null
one_start "$bare" "Bare MDI" > /dev/null
for ((i = 0; i < runs; i++)); do
  one_start "$telk" "TELK for Windows" >> "$work/warm-telk"
  one_start "$bare" "Bare MDI" >> "$work/warm-bare"
done
for ((i = 0; i < cold_runs; i++)); do
  drop_caches
  if [ "$i" -eq 0 ]; then left_mb=$(if command -v fincore > /dev/null; then cached_mb; else echo "?"; fi); fi
  one_start "$telk" "TELK for Windows" >> "$work/cold-telk"
  drop_caches
  one_start "$bare" "Bare MDI" >> "$work/cold-bare"
done
memory_telk=$(one_start "$telk" "TELK for Windows" memory)
memory_bare=$(one_start "$bare" "Bare MDI" memory)

echo "start until the main window is mapped (Xvfb $DISPLAY, 1280x1024x24, no window manager)"
echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
     "$(uname -sr), load average $(cut -d' ' -f1-3 /proc/loadavg)"
summary "telk warm" < "$work/warm-telk"
summary "bare warm" < "$work/warm-bare"
summary "telk cold" < "$work/cold-telk"
summary "bare cold" < "$work/cold-bare"
if [ "$whole_cache" = yes ]; then
  echo "      cold: the whole page cache dropped before each run"
else
  echo "      cold: the page cache of the programs' $(wc -l < "$work/start-files") files" \
       "($(( total_kb / 1024 )) MB) evicted before each run; ${left_mb} MB of them stayed" \
       "cached (kept mapped by other processes)"
fi
rss_telk=${memory_telk#* }
rss_bare=${memory_bare#* }
echo "resident memory once shown: telk $(( rss_telk / 1024 )) MB, bare $(( rss_bare / 1024 )) MB (VmRSS 1 s after mapping)"
awk -v tw="$(median < "$work/warm-telk")" -v bw="$(median < "$work/warm-bare")" \
    -v tc="$(median < "$work/cold-telk")" -v bc="$(median < "$work/cold-bare")" \
    -v tm="$rss_telk" -v bm="$rss_bare" 'BEGIN {
  printf "telk / bare: warm %.2f   cold %.2f   memory %.2f\n", tw / bw, tc / bc, tm / bm }'
