#!/usr/bin/env bash
# A private CUPS print system for the print tests, all of it in one folder.
#
#   privatecups.sh start DIR   set up DIR, start cupsd, add two PDF queues,
#                              make the first the default; prints cupsd's pid
#   privatecups.sh stop DIR    stop that cupsd and remove what start made
#                              outside DIR
#
# The server listens on DIR/cups.sock only; point CUPS_SERVER at it. The two
# queues, TELKPDF and TELKPDF2, write their PDFs into DIR/out1 and DIR/out2.
# The PDF backend reads its settings only from /etc/cups, so start writes one
# settings file there per queue, named after DIR, and stop removes them.
# Exit status 77 from start: this machine cannot run a private cupsd (not
# root, or the packages are missing); the caller reports the tests skipped.
set -uo pipefail

action=${1:-}
dir=${2:-}
if [ -z "$action" ] || [ -z "$dir" ]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 2
fi

tag="telk$(basename "$dir" | tr -cd 'A-Za-z0-9' | tail -c 12)"
instance1="${tag}a"
instance2="${tag}b"

stop_server() {
  if [ -f "$dir/cupsd.pid" ]; then
    pid=$(cat "$dir/cupsd.pid")
    if kill -TERM "$pid" 2>/dev/null; then
      for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
    fi
    rm -f "$dir/cupsd.pid"
  fi
  rm -f "/etc/cups/cups-pdf-$instance1.conf" "/etc/cups/cups-pdf-$instance2.conf"
}

if [ "$action" = stop ]; then
  stop_server
  exit 0
fi
if [ "$action" != start ]; then
  echo "usage: $0 start|stop DIR" >&2
  exit 2
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "a private cupsd needs root to run the PDF backend" >&2
  exit 77
fi
for tool in cupsd lpadmin lpstat cupsreject cupsaccept; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (scripts/setup.sh installs it)" >&2
    exit 77
  fi
done
ppd=lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
if [ ! -e /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] && [ ! -e /usr/share/cups/model/cups-pdf/CUPS-PDF_opt.ppd ]; then
  echo "the PDF printer driver is not installed (printer-driver-cups-pdf)" >&2
  exit 77
fi

mkdir -p "$dir"/{root,spool,cache,state,log,tmp,out1,out2}
chown root:lp "$dir/spool" "$dir/tmp"
chmod 0710 "$dir/spool"
chmod 1770 "$dir/tmp"
chmod 0777 "$dir/out1" "$dir/out2"

cat >"$dir/root/cups-files.conf" <<EOF
ServerRoot $dir/root
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root lpadmin
EOF

cat >"$dir/root/cupsd.conf" <<EOF
Listen $dir/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

for pair in "$instance1:out1" "$instance2:out2"; do
  name=${pair%%:*}
  out=${pair##*:}
  cat >"/etc/cups/cups-pdf-$name.conf" <<EOF
Out $dir/$out
Grp lpadmin
Log $dir/log
LogType 3
EOF
done

setsid cupsd -f -c "$dir/root/cupsd.conf" -s "$dir/root/cups-files.conf" \
  </dev/null >"$dir/log/cupsd.out" 2>&1 &
echo $! >"$dir/cupsd.pid"

export CUPS_SERVER="$dir/cups.sock"
for _ in $(seq 1 50); do
  [ -S "$dir/cups.sock" ] && lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
if ! lpstat -r >/dev/null 2>&1; then
  echo "cupsd did not start:" >&2
  cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null >&2
  stop_server
  exit 77
fi

add_queue() {
  lpadmin -p "$1" -E -v "cups-pdf:/$2" -m "$ppd" -o pdftops-renderer-default=pdftocairo
}
if ! add_queue TELKPDF "$instance1" || ! add_queue TELKPDF2 "$instance2" || ! lpadmin -d TELKPDF; then
  echo "the PDF queues could not be added" >&2
  stop_server
  exit 77
fi
cat "$dir/cupsd.pid"
