#!/usr/bin/env bash
# A private CUPS scheduler for tests: no change to the machine's own printing system.
#
#   private-cupsd.sh start <dir>   starts cupsd on the Unix socket <dir>/cups.sock, with its own
#                                  configuration, spool and logs under <dir>; the first start
#                                  also adds the 58 mm 203 dpi queue POS58 as default destination
#   private-cupsd.sh stop <dir>    stops it; the queues and their state stay for the next start
#
# Every job that a queue with device URI capture:/ prints lands as <dir>/jobs/job-<id>.pdf,
# byte for byte as it was submitted. A queue with a real driver and device URI port:/ runs the
# job through its filter chain; what the driver sends the printer lands as
# <dir>/port/job-<id>.prn. The scheduler keeps each job's submitted document as
# <dir>/spool/d<id, five digits>-001. Clients reach the scheduler with
#   CUPS_SERVER=<dir>/cups.sock CUPS_SERVERROOT=<dir>/client HOME=<dir>/home
# and PRINTER and LPDEST unset.
set -euo pipefail

usage() {
  echo "usage: $0 start|stop <dir>" >&2
  exit 2
}

[ $# -eq 2 ] || usage
action=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)
sock=$dir/cups.sock
pidfile=$dir/cupsd.pid
here=$(cd "$(dirname "$0")" && pwd)
ppd=$here/../tests/fixtures/printers/receipt58.ppd

client() {
  env -u PRINTER -u LPDEST CUPS_SERVER="$sock" CUPS_SERVERROOT="$dir/client" HOME="$dir/home" "$@"
}

# Alive and not a zombie: whoever adopts the detached scheduler may reap it late.
alive() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

running() {
  [ -f "$pidfile" ] && alive "$(cat "$pidfile")"
}

# A backend that writes each job's data into <dir>/<folder>/job-<id>.<extension>; the rename
# makes a file appear whole.
write_backend() {
  local scheme=$1 folder=$dir/$2 extension=$3 description=$4
  cat >"$dir/bin/backend/$scheme" <<EOF
#!/bin/sh
[ \$# -eq 0 ] && { echo 'direct $scheme "Unknown" "$description"'; exit 0; }
umask 022
part='$folder/.job-'"\$1.part"
if [ \$# -ge 6 ]; then cat "\$6" >"\$part"; else cat >"\$part"; fi || exit 1
mv "\$part" '$folder/job-'"\$1.$extension"
EOF
  chmod 0755 "$dir/bin/backend/$scheme"
}

write_config() {
  mkdir -p "$dir"/{etc/ppd,etc/ssl,spool,cache,state,tmp,log,jobs,port,home,client,bin/backend}
  # Filters and backends run as lp when the scheduler runs as root: lp must reach the capture
  # folders and write its temporary files.
  chmod 0755 "$dir" "$dir/bin" "$dir/bin/backend"
  if [ "$(id -u)" -eq 0 ]; then
    chown lp:lp "$dir/jobs" "$dir/port" "$dir/tmp"
    run_as=$'User lp\nGroup lp\nSystemGroup root'
  else
    run_as="SystemGroup $(id -gn)"
  fi
  ln -sfn /usr/lib/cups/daemon "$dir/bin/daemon"
  ln -sfn /usr/lib/cups/filter "$dir/bin/filter"

  # capture:/ keeps the job's document as it was submitted; port:/, behind a driver's filter
  # chain, what the driver sends the printer.
  write_backend capture jobs pdf "Capture to a folder"
  write_backend port port prn "The printer port of a driver queue"

  cat >"$dir/etc/cups-files.conf" <<EOF
$run_as
ServerRoot $dir/etc
ServerBin $dir/bin
ServerKeychain $dir/etc/ssl
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
Printcap $dir/printcap
CreateSelfSignedCerts no
EOF

  cat >"$dir/etc/cupsd.conf" <<EOF
LogLevel warn
Listen $sock
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DirtyCleanInterval 0
PreserveJobHistory Yes
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
}

start() {
  if running; then
    echo "$0: a scheduler already runs for $dir" >&2
    exit 1
  fi
  local first=no
  [ -f "$dir/etc/cupsd.conf" ] || first=yes
  write_config
  rm -f "$sock"
  setsid /usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
    </dev/null >>"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$pidfile"

  local tries=0
  until [ -S "$sock" ] && client lpstat -r >/dev/null 2>&1; do
    if ! running || [ $tries -ge 250 ]; then
      echo "$0: cupsd did not come up; see $dir/log" >&2
      stop
      exit 1
    fi
    tries=$((tries + 1))
    sleep 0.02
  done

  if [ $first = yes ]; then
    local out
    # lpadmin warns that PPD drivers are deprecated; only a failure is worth showing.
    if ! out=$(client lpadmin -p POS58 -E -v capture:/ -P "$ppd" -D "POS58 receipt printer" 2>&1) ||
      ! out=$(client lpadmin -d POS58 2>&1); then
      echo "$0: cannot add the receipt queue: $out" >&2
      stop
      exit 1
    fi
  fi
}

stop() {
  running || { rm -f "$pidfile"; return 0; }
  local pid
  pid=$(cat "$pidfile")
  kill -TERM "$pid" 2>/dev/null || true
  local tries=0
  while alive "$pid" && [ $tries -lt 100 ]; do
    tries=$((tries + 1))
    sleep 0.02
  done
  kill -KILL "$pid" 2>/dev/null || true
  rm -f "$pidfile" "$sock"
}

case $action in
  start) start ;;
  stop) stop ;;
  *) usage ;;
esac
