#!/usr/bin/env bash
# End-to-end tour of the real program: starts Zafo on a private X server (Xvfb) with a
# fresh home folder and a German locale, types amounts with xdotool, reads what the
# program puts on the clipboard, opens its windows, saves a screenshot of each, quits and
# checks the settings file it leaves behind.
#
#   run-tour.sh --program PATH [--closer PATH] [--screens DIR] [--work DIR] [--hosts "H ..."]
#               [--build NAME=VALUE ...]
#
#   --program  the Zafo executable
#   --closer   helper that sends a window the close request of a window manager's close
#              box (zafo_tour_close); without it the close-box steps are skipped
#   --screens  where the screenshots go (default ./screens); old PNGs there are removed
#   --work     where the logs go (default ./tour)
#   --hosts    the host names the build is configured with: the only names the program
#              may look up
#   --build    a value the build was configured with, which the program must show:
#              version, maker, plix, social, forum, donation, feedback
#
# What the tour expects of the program is stated once, in facts.sh beside this script.
#
# Exit status: 0 all steps passed, 1 a step failed, 77 the X tools are missing (CTest
# reports the test as skipped).
#
# There is no window manager: windows are found by their titles, focused with
# XSetInputFocus (xdotool windowfocus) and clicked at positions computed from the
# window's design. Every wait has a time-out, and whatever happens the program, its
# helpers, the session bus and the X server are ended at the end (by their process ids).
#
# The program gets a session bus of the tour's own (dbus-daemon, packages dbus-daemon and
# dbus-session-bus-common), as in a desktop session; without dbus-daemon it runs with none.
#
# Network: when the tour may create a network namespace (root), it runs in one of its
# own in which every address is local, so nothing leaves the machine and every
# connection fails at once. When strace works, every connection attempt and every name
# lookup of the program and its child processes is recorded: a lookup of a name that is
# not one of the build's hosts, or a connection to an address that is neither loopback
# nor a name server, fails the tour.

set -u -o pipefail

readonly SKIP=77
original_args=("$@")

program=""
closer=""
screens="$PWD/screens"
work="$PWD/tour"
hosts=""
declare -A build=()
while [ $# -gt 0 ]; do
  case "$1" in
    --program) program=$2; shift 2 ;;
    --closer) closer=$2; shift 2 ;;
    --screens) screens=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --hosts) hosts=$2; shift 2 ;;
    --build) build[${2%%=*}]=${2#*=}; shift 2 ;;
    *) echo "run-tour.sh: unknown argument: $1" >&2; exit 2 ;;
  esac
done
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "run-tour.sh: --program must name the Zafo executable" >&2
  exit 2
fi
if [ -z "${build[version]:-}" ]; then
  echo "run-tour.sh: --build version=... must give the program's version" >&2
  exit 2
fi
source "$(dirname "${BASH_SOURCE[0]}")/facts.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../private-x.sh"

for tool in Xvfb xdotool xclip import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "tour: skipped: $tool is not installed (packages xvfb, xdotool, xclip, imagemagick)"
    exit $SKIP
  fi
done

# A network namespace of its own, entered once (unshare replaces this process).
if [ -z "${ZAFO_TOUR_NETNS:-}" ] && [ "$(id -u)" = 0 ] && unshare --net true 2>/dev/null; then
  exec unshare --net -- env ZAFO_TOUR_NETNS=1 "$0" "${original_args[@]}"
fi

# ---------------------------------------------------------------------------------------
# Logging and steps

failures=()
current_step="set-up"
fatal=0

log() { printf 'tour: %s\n' "$*"; }
fail() {
  failures+=("$current_step: $*")
  log "  FAILED: $*"
  return 1
}
note() { log "  $*"; }

# run_step NAME FUNCTION: runs one step; a failing step is reported with its name, the
# windows it left open are closed and the tour goes on with the next step.
run_step() {
  local name=$1 fn=$2 before=${#failures[@]} rc
  if [ "$fatal" = 1 ]; then
    log "[$name] not run: an earlier step left no program to work with"
    failures+=("$name: not run")
    return
  fi
  current_step=$name
  log "[$name]"
  local started=$SECONDS
  "$fn"
  rc=$?
  if [ "$rc" = 0 ] && [ "${#failures[@]}" = "$before" ]; then
    log "  ok ($((SECONDS - started)) s)"
    return
  fi
  [ "${#failures[@]}" = "$before" ] && fail "step failed"
  recover
}

# ---------------------------------------------------------------------------------------
# Work folders, the X server and clean-up

mkdir -p "$screens" "$work"
rm -f "$screens"/*.png
temp=$(mktemp -d "${TMPDIR:-/tmp}/zafo-tour.XXXXXX")
home="$temp/home"
config="$temp/config"
mkdir -p "$home" "$config" "$temp/cache" "$temp/data" "$temp/tmp" "$temp/bin" "$temp/run"
chmod 700 "$temp/run"
settings_file="$config/$(basename "$program").xml"
program_log="$work/zafo.log"
net_log="$work/network.log"
opened_log="$work/opened-urls.log"
: >"$program_log"
: >"$opened_log"
rm -f "$net_log"

# The program opens web pages and mail addresses through xdg-open: in the tour that only
# writes them down, so no browser or mail program ever starts.
cat >"$temp/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$opened_log"
EOF
chmod +x "$temp/bin/xdg-open"

xvfb_pid=""
bus_pid=""
launcher_pid=""
program_pid=""
watchdog_pid=""
clipboard_pids=()

# process_ended PID: PID is gone or a zombie (a child of ours that nobody waited for yet).
process_ended() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
  stat=${stat##*) }
  [ "${stat%% *}" = Z ]
}

# children PID: the process ids of PID's own children (read from /proc).
children() {
  local pid=$1 stat rest ppid child
  for stat in /proc/[0-9]*/stat; do
    read -r rest 2>/dev/null <"$stat" || continue
    rest=${rest##*) }
    read -r _ ppid _ <<<"$rest"
    if [ "$ppid" = "$pid" ]; then
      child=${stat#/proc/}
      echo "${child%/stat}"
    fi
  done
}

# descendants PID: the process ids of PID's children, grandchildren and so on (deepest
# first).
descendants() {
  local child
  for child in $(children "$1"); do
    descendants "$child"
    echo "$child"
  done
}

stop_pid() {
  local pid=$1 i
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  for i in $(seq 1 30); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  return 0
}

cleanup() {
  local pid
  trap - EXIT INT TERM
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    for pid in $(descendants "$program_pid") "$program_pid"; do stop_pid "$pid"; done
  fi
  [ -n "$launcher_pid" ] && stop_pid "$launcher_pid"
  for pid in "${clipboard_pids[@]}"; do stop_pid "$pid"; done
  # The session bus goes last, after the services it started, as at the end of a
  # desktop session.
  if [ -n "$bus_pid" ]; then
    for pid in $(descendants "$bus_pid") "$bus_pid"; do stop_pid "$pid"; done
  fi
  [ -n "$xvfb_pid" ] && stop_pid "$xvfb_pid"
  [ -n "$watchdog_pid" ] && kill "$watchdog_pid" 2>/dev/null
  rm -rf "$temp"
}
trap cleanup EXIT
trap 'log "interrupted"; exit 1' INT TERM

# The whole tour never takes longer than this, whatever hangs.
# The sleep writes nowhere, so that no leftover holds the test's output open.
(
  trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
  sleep 240 </dev/null >/dev/null 2>&1 &
  sleeper=$!
  wait "$sleeper"
  log "time-out: the tour took longer than 240 s"
  kill -TERM $$
) &
watchdog_pid=$!

if [ "${ZAFO_TOUR_NETNS:-}" = 1 ]; then
  # Every IPv4 and IPv6 address is local to this namespace: a connection or a name
  # server query is refused at once, and strace still sees where it was going.
  if command -v ip >/dev/null 2>&1 && ip link set lo up 2>/dev/null &&
     ip route add local 0.0.0.0/0 dev lo 2>/dev/null; then
    ip -6 route add local ::/0 dev lo 2>/dev/null || true
    log "network: a namespace of its own, every address local to it"
  else
    log "network: a namespace of its own without addresses"
  fi
else
  log "network: not isolated (no network namespace may be created here)"
fi

if ! start_private_x "$work/xvfb.log" "$temp"; then
  log "the X server did not start:"
  cat "$work/xvfb.log"
  exit 1
fi
log "X server on $DISPLAY"

# ---------------------------------------------------------------------------------------
# X helpers

# wait_window SECONDS REGEX: prints the id of a visible window whose title matches REGEX
# (extended, anchored by the caller) as soon as there is one.
wait_window() {
  local seconds=$1 regex=$2 id
  local tries=$((seconds * 10))
  while [ "$tries" -gt 0 ]; do
    id=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    tries=$((tries - 1))
    sleep 0.1
  done
  return 1
}

# wait_gone SECONDS ID: waits until window ID is no longer visible.
wait_gone() {
  local seconds=$1 id=$2
  local tries=$((seconds * 10))
  while [ "$tries" -gt 0 ]; do
    is_visible "$id" || return 0
    tries=$((tries - 1))
    sleep 0.1
  done
  return 1
}

is_visible() {
  xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"
}

# geometry ID: sets win_x, win_y, win_w, win_h.
geometry() {
  local line
  win_x="" win_y="" win_w="" win_h=""
  while IFS='=' read -r key value; do
    case "$key" in
      X) win_x=$value ;;
      Y) win_y=$value ;;
      WIDTH) win_w=$value ;;
      HEIGHT) win_h=$value ;;
    esac
  done < <(timeout 5 xdotool getwindowgeometry --shell "$1" 2>/dev/null)
  [ -n "$win_w" ]
}

focus() {
  timeout 5 xdotool windowfocus --sync "$1" >/dev/null 2>&1 || timeout 2 xdotool windowfocus "$1"
  sleep 0.2
}

# The pointer rests in the screen's bottom-right corner, away from every window, so that
# no button is drawn hovered and no tooltip comes up by accident.
park_pointer() { xdotool mousemove 1599 999 >/dev/null 2>&1; }

# click ID X Y: a left click at window coordinates; the pointer is parked afterwards.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1 >/dev/null 2>&1
  sleep 0.05
  park_pointer
  sleep 0.15
}

keys() {
  timeout 10 xdotool key --delay 40 "$@" >/dev/null 2>&1
  sleep 0.1
}

type_text() {
  timeout 20 xdotool type --delay 40 -- "$1" >/dev/null 2>&1
  sleep 0.1
}

# shot NAME [ID]: screenshot of window ID (default: the whole screen) into NAME.png.
# The screenshots are numbered in the order they are taken.
shot_count=0
numbered() {
  shot_count=$((shot_count + 1))
  printf -v shot_name '%02d-%s' "$shot_count" "$1"
}

shot() {
  local name id=${2:-root}
  numbered "$1"
  name=$shot_name
  sleep 0.3
  if timeout 15 import -window "$id" "$screens/$name.png" 2>>"$work/import.log"; then
    note "screenshot $name.png"
  else
    fail "no screenshot $name.png of window $id"
  fi
}

# The clipboard holds a marker before each copy, so that a copy that never happens is
# told apart from one that copies the same text as the one before.
readonly marker="zafo-tour-marker"
clear_clipboard() {
  printf '%s' "$marker" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  clipboard_pids+=($!)
  sleep 0.15
}

# quoted TEXT: TEXT in double quotes, line ends and tabs written as \r, \n and \t.
quoted() {
  local t=$1
  t=${t//$'\r'/\\r}
  t=${t//$'\n'/\\n}
  t=${t//$'\t'/\\t}
  printf '"%s"' "$t"
}

clipboard() {
  timeout 5 xclip -o -selection clipboard -target UTF8_STRING 2>/dev/null
}

# expect_clipboard WHAT EXPECTED: the clipboard must hold EXPECTED exactly. Waits a
# little for the copy to arrive.
expect_clipboard() {
  local what=$1 expected=$2 got=""
  for _ in $(seq 1 20); do
    got=$(clipboard; printf x)
    got=${got%x}
    [ "$got" = "$expected" ] && { note "$what: $(quoted "$got")"; return 0; }
    sleep 0.1
  done
  fail "$what: the clipboard holds $(quoted "$got"), expected $(quoted "$expected")"
}

# ---------------------------------------------------------------------------------------
# The program

# regex_escaped TEXT: TEXT with the characters that mean something in an extended
# regular expression escaped.
regex_escaped() { sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$1"; }

main_regex="^$(regex_escaped "$title_main")"
main_id=""
main_x=0
main_y=0
area_y=0
strace_ok=0
exit_code=""

# The environment of a desktop session on the private X server and home folder.
session_env=(env -i "PATH=$temp/bin:/usr/local/bin:/usr/bin:/bin" "HOME=$home"
  "XDG_CONFIG_HOME=$config" "XDG_CACHE_HOME=$temp/cache" "XDG_DATA_HOME=$temp/data"
  "XDG_RUNTIME_DIR=$temp/run" "TMPDIR=$temp/tmp" "LANG=de_DE.UTF-8" "DISPLAY=$DISPLAY")

# A session bus of the tour's own, as a desktop session has one, ended at the end of the
# tour. Without it libdbus starts one of its own through dbus-launch (where dbus-x11 is
# installed), which outlives the program.
session_bus=""
if command -v dbus-daemon >/dev/null 2>&1 && [ -e /usr/share/dbus-1/session.conf ]; then
  if "${session_env[@]}" dbus-daemon --session --fork --address="unix:path=$temp/run/bus" \
       --print-address=3 --print-pid=4 3>"$temp/bus-address" 4>"$temp/bus-pid" \
       </dev/null >>"$work/dbus.log" 2>&1; then
    session_bus=$(head -n1 "$temp/bus-address")
    bus_pid=$(head -n1 "$temp/bus-pid")
  fi
  if [ -n "$session_bus" ] && [ -n "$bus_pid" ]; then
    log "session bus $session_bus (process $bus_pid)"
  else
    log "the session bus did not start:"
    cat "$work/dbus.log"
    exit 1
  fi
else
  log "no session bus: dbus-daemon or its session configuration is not installed"
fi

program_env=("${session_env[@]}" "QT_QPA_PLATFORM=xcb" "QT_LOGGING_RULES=qt.multimedia*=false")
[ -n "$session_bus" ] && program_env+=("DBUS_SESSION_BUS_ADDRESS=$session_bus")
# As root the help viewer's web engine runs only without its sandbox (CTest sets this for
# root; a tour started by hand gets it too).
if [ -z "${QTWEBENGINE_DISABLE_SANDBOX:-}" ] && [ "$(id -u)" = 0 ]; then
  QTWEBENGINE_DISABLE_SANDBOX=1
fi
[ -n "${QTWEBENGINE_DISABLE_SANDBOX:-}" ] &&
  program_env+=("QTWEBENGINE_DISABLE_SANDBOX=$QTWEBENGINE_DISABLE_SANDBOX")

if command -v strace >/dev/null 2>&1 &&
   strace -f --seccomp-bpf -qq -e trace=connect -o /dev/null true 2>/dev/null; then
  strace_ok=1
fi

# On about one start in eleven the opening asks for a rating before the main window shows:
# the question is photographed and declined.
# (five times U+2B50 U+FE0F, written as UTF-8 bytes: the script may run in the C locale)
star=$'\342\255\220\357\270\217'
readonly prompt_title="$star$star$star$star$star"
answer_rating_prompt() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$prompt_title" ]; then
      note "the rating question came up at the start"
      shot rating-question "$id"
      focus "$id"
      keys Escape
      wait_gone 5 "$id" || fail "the rating question did not close on Escape"
    fi
  done
}

# start_program N: starts Zafo (under strace when it works) and waits for its main window.
# A shell between the launcher and the program writes the program's exit status to
# $temp/status as soon as the program ends: strace, the launcher, ends only when the last
# process it traces has ended.
start_program() {
  local tracer=() shell_pid=""
  if [ "$strace_ok" = 1 ]; then
    tracer=(strace -f --seccomp-bpf -qq -e trace=connect,sendto,sendmsg,sendmmsg -xx -s 2048
      -o "$net_log.$1")
  fi
  rm -f "$temp/pid" "$temp/status"
  "${tracer[@]}" sh -c 'echo $$ >"$0/pid"; "$@"; echo $? >"$0/status"' "$temp" \
    "${program_env[@]}" "$program" >>"$program_log" 2>&1 &
  launcher_pid=$!
  program_pid=""
  for _ in $(seq 1 100); do
    [ -z "$shell_pid" ] && shell_pid=$(cat "$temp/pid" 2>/dev/null)
    [ -n "$shell_pid" ] && program_pid=$(children "$shell_pid" | head -n1)
    [ -n "$program_pid" ] && break
    sleep 0.1
  done
  [ -n "$program_pid" ] || { fail "the program did not start"; return 1; }
  main_id=""
  for _ in $(seq 1 300); do
    main_id=$(xdotool search --onlyvisible --name "$main_regex" 2>/dev/null | head -n1)
    [ -n "$main_id" ] && break
    answer_rating_prompt
    sleep 0.1
  done
  [ -n "$main_id" ] || {
    fail "no main window with the title \"$title_main\" within 30 s"
    return 1
  }
  [ "$(xdotool getwindowname "$main_id")" = "$title_main" ] ||
    fail "the main window's title is \"$(xdotool getwindowname "$main_id")\""
  main_geometry || return 1
  note "main window $main_id: ${win_w}x${win_h} at $main_x,$main_y, design area from y=$area_y"
  [ "$win_w" = 682 ] || fail "the main window is $win_w wide, not 682"
  park_pointer
  focus "$main_id"
}

main_geometry() {
  geometry "$main_id" || { fail "no geometry of the main window"; return 1; }
  main_x=$win_x
  main_y=$win_y
  # The design area of 682 x 282 lies below the menu bar and the toolbar.
  area_y=$((win_h - 282))
}

# wait_exit SECONDS: waits for the program to end; sets exit_code.
wait_exit() {
  local seconds=$1
  local tries=$((seconds * 10))
  exit_code=""
  while [ "$tries" -gt 0 ]; do
    if [ -s "$temp/status" ]; then
      exit_code=$(cat "$temp/status")
      program_pid=""
      end_launcher
      return 0
    fi
    tries=$((tries - 1))
    sleep 0.1
  done
  return 1
}

# traced_by PID: the processes that PID traces (a process that left its parent for the
# init process stays traced by strace).
traced_by() {
  local status
  for status in /proc/[0-9]*/status; do
    grep -qx "TracerPid:[[:space:]]*$1" "$status" 2>/dev/null || continue
    status=${status#/proc/}
    echo "${status%/status}"
  done
}

# end_launcher: once the program has ended, waits a little for its launcher; processes
# the program left behind (which keep strace running) are named and ended.
end_launcher() {
  local pid left=()
  [ -n "$launcher_pid" ] || return 0
  for _ in $(seq 1 50); do
    process_ended "$launcher_pid" && break
    sleep 0.1
  done
  if ! process_ended "$launcher_pid"; then
    for pid in $(traced_by "$launcher_pid"; descendants "$launcher_pid"); do
      [ -e "/proc/$pid" ] || continue
      left+=("$(cat "/proc/$pid/comm" 2>/dev/null) ($pid)")
      stop_pid "$pid"
    done
    [ "${#left[@]}" -gt 0 ] && note "left behind by the program and ended: ${left[*]}"
    process_ended "$launcher_pid" || stop_pid "$launcher_pid"
  fi
  wait "$launcher_pid" 2>/dev/null
  launcher_pid=""
}

running() { [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; }

# recover: after a failed step, closes what the step may have left open (menus,
# dialogs, other windows) and gives the main window the focus again.
recover() {
  local id
  keys Escape
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$id" = "$main_id" ] && continue
    note "closing the window \"$(xdotool getwindowname "$id" 2>/dev/null)\" left open"
    if [ -n "$closer" ]; then
      "$closer" "$id" 2>/dev/null
    else
      focus "$id"
      keys Escape
    fi
    wait_gone 5 "$id"
  done
  park_pointer
  if ! running; then
    log "  the program has ended"
    fatal=1
  elif [ -n "$main_id" ] && wait_visible 5 "$main_id"; then
    focus "$main_id"
  else
    log "  the main window is gone"
    fatal=1
  fi
}

wait_visible() {
  local seconds=$1 id=$2
  local tries=$((seconds * 10))
  while [ "$tries" -gt 0 ]; do
    is_visible "$id" && return 0
    tries=$((tries - 1))
    sleep 0.1
  done
  return 1
}

# other_window SECONDS TITLE: waits for a visible window with this title that is not the
# main window; prints its id.
other_window() {
  local seconds=$1 regex id
  regex="^$(regex_escaped "$2")\$"
  local tries=$((seconds * 10))
  while [ "$tries" -gt 0 ]; do
    for id in $(xdotool search --onlyvisible --name "$regex" 2>/dev/null); do
      [ "$id" != "$main_id" ] && { echo "$id"; return 0; }
    done
    tries=$((tries - 1))
    sleep 0.1
  done
  return 1
}

# close_box ID: closes a window as its title bar's close box does.
close_box() {
  if [ -n "$closer" ]; then
    "$closer" "$1" || fail "the close request to window $1 could not be sent"
  else
    focus "$1"
    keys Escape
  fi
}

# ---------------------------------------------------------------------------------------
# Looking at windows

# pixel ID X Y: the colour (RRGGBB) of a window's pixel.
pixel() {
  timeout 10 import -window "$1" "$temp/pixel.png" 2>/dev/null || return 1
  convert "$temp/pixel.png" -format "%[hex:u.p{$2,$3}]" info: 2>/dev/null | cut -c1-6
}

# shot_around NAME ID MARGIN: the screen around window ID, for menus, tooltips and other
# pop-ups that are windows of their own.
shot_around() {
  local name id=$2 margin=$3 x y w h
  numbered "$1"
  name=$shot_name
  geometry "$id" || { fail "no geometry of window $id for $name.png"; return 1; }
  x=$((win_x - margin)); y=$((win_y - margin))
  w=$((win_w + 2 * margin)); h=$((win_h + 2 * margin))
  [ "$x" -lt 0 ] && { w=$((w + x)); x=0; }
  [ "$y" -lt 0 ] && { h=$((h + y)); y=0; }
  sleep 0.4
  if timeout 15 import -window root "$temp/root.png" 2>>"$work/import.log" &&
     convert "$temp/root.png" -crop "${w}x${h}+${x}+${y}" +repage "$screens/$name.png"; then
    note "screenshot $name.png"
  else
    fail "no screenshot $name.png"
  fi
}

# toolbar_buttons PNG Y HEIGHT: the columns of a toolbar's items in a window picture,
# found where the band Y .. Y+HEIGHT differs from the toolbar's background; prints one
# "first last" line per item, left to right.
toolbar_buttons() {
  local png=$1 y=$2 h=$3 w bg
  w=$(convert "$png" -format '%w' info:)
  bg=$(convert "$png" -crop "${w}x${h}+0+${y}" +repage -format '%[pixel:p{0,5}]' info:)
  convert "$png" -crop "${w}x${h}+0+${y}" +repage -fuzz 6% -fill black -opaque "$bg" \
    -fill white +opaque black -colorspace Gray -scale "${w}x1!" -depth 8 txt:- | awk -F'[,:() ]+' '
    NR > 1 {
      x = $1; ink = ($4 > 0)
      if (ink) { if (!on || x - last > 6) { if (on) print first, last; first = x; on = 1 } last = x }
    }
    END { if (on) print first, last }'
}

# ---------------------------------------------------------------------------------------
# The main window

declare -A tb_x=()
toolbar_names=()   # the buttons of toolbar_items
toolbar_pattern="" # toolbar_items as they look: B a button, | a separator
for item in "${toolbar_items[@]}"; do
  if [ "$item" = "|" ]; then
    toolbar_pattern+="|"
  else
    toolbar_pattern+="B"
    toolbar_names+=("$item")
  fi
done
readonly toolbar_names toolbar_pattern

# find_toolbar: the positions of the main toolbar's buttons, from a picture of the
# window: the items are told apart by the gaps between them, and the separators by their
# narrowness; they must read as toolbar_items.
find_toolbar() {
  local png="$temp/main.png" first last pattern="" i=0
  park_pointer
  sleep 0.3
  timeout 10 import -window "$main_id" "$png" || { fail "no picture of the main window"; return 1; }
  tb_x=()
  while read -r first last; do
    if [ $((last - first)) -le 3 ]; then
      pattern+="|"
    else
      pattern+="B"
      [ "$i" -lt "${#toolbar_names[@]}" ] && tb_x[${toolbar_names[$i]}]=$(((first + last) / 2))
      i=$((i + 1))
    fi
  done < <(toolbar_buttons "$png" $((area_y - 40)) 36)
  if [ "$pattern" != "$toolbar_pattern" ]; then
    fail "the toolbar's items read as \"$pattern\" (B button, | separator), not $toolbar_pattern"
    return 1
  fi
  note "toolbar buttons at x: $(for n in "${toolbar_names[@]}"; do printf '%s=%s ' "$n" "${tb_x[$n]}"; done)"
}

# button_pixels NAME PNG: a checksum of a toolbar button's pixels in a window picture.
button_pixels() {
  convert "$2" -crop "40x36+$((tb_x[$1] - 20))+$((area_y - 40))" +repage -depth 8 rgb:- | md5sum
}

toolbar_press() {
  [ -n "${tb_x[$1]:-}" ] || { fail "the toolbar button $1 was not found"; return 1; }
  click "$main_id" "${tb_x[$1]}" $((area_y - 22))
}

visible_ids() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }

# highlight_centre PNG: the middle row of the highlighted entry in a picture of a menu:
# the longest run of rows whose colour at the left edge is not the menu's background.
highlight_centre() {
  local png=$1 h
  h=$(convert "$png" -format '%h' info:)
  convert "$png" -crop "1x${h}+4+0" +repage txt:- | awk '
    NR > 1 { split($1, a, "[,:]"); y = a[2] + 0; col[y] = $3; count[$3]++; if (y > maxy) maxy = y }
    END {
      for (c in count) if (count[c] > best) { best = count[c]; bg = c }
      start = -1; bestlen = 0
      for (y = 0; y <= maxy + 1; y++) {
        inrun = (y <= maxy && col[y] != bg)
        if (inrun && start < 0) start = y
        if (!inrun && start >= 0) { if (y - start > bestlen) { bestlen = y - start; bs = start } start = -1 }
      }
      if (bestlen >= 8) print int(bs + bestlen / 2)
    }'
}

# menu_choose BUTTON CAPTION: opens a toolbar button's menu and clicks its entry CAPTION
# (at its place in menu_BUTTON), as a mouse user does: the entry is highlighted with the
# arrow keys and found in a picture of the menu. (Return would choose it as well, but its
# release then reaches the amount field that has the focus, as a key release there.)
# The entries' rows, once found, are kept: a menu opens the same way every time.
declare -A menu_rows=()
menu_choose() {
  local button=$1 n before id="" y downs=()
  n=$(menu_position "$button" "$2") || { fail "the menu of $button has no entry \"$2\""; return 1; }
  before=$(visible_ids)
  toolbar_press "$button" || return 1
  for _ in $(seq 1 30); do
    id=$(comm -13 <(echo "$before") <(visible_ids) | head -n1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { fail "the menu of $button did not open"; return 1; }
  y=${menu_rows[$button.$n]:-}
  if [ -z "$y" ]; then
    for _ in $(seq 1 "$n"); do downs+=(Down); done
    keys "${downs[@]}"
    timeout 10 import -window "$id" "$temp/menu.png" 2>>"$work/import.log"
    y=$(highlight_centre "$temp/menu.png")
    if [ -z "$y" ]; then
      fail "no highlighted entry in the menu of $button"
      keys Escape
      return 1
    fi
    menu_rows[$button.$n]=$y
  fi
  click "$id" 30 "$y"
}

# Controls the tour points at more than once, at their place in the main window's design
# area (for click_area and hover_area) and in the compact window.
readonly at_rate_box="390 98"      # cmbSteuer
readonly at_rate_caption="325 98"  # Label5, a link to the settings
readonly at_vat_amount="380 167"   # lblZafoAnteil, a copy button
readonly compact_rate_box="70 53"  # cmbSteuer
readonly compact_net_copy="212 19" # the copy icons beside the three amounts
readonly compact_vat_copy="212 51"
readonly compact_gross_copy="212 83"

click_area() { click "$main_id" "$1" $((area_y + $2)); }

hover_area() {
  xdotool mousemove --window "$main_id" "$1" $((area_y + $2)) >/dev/null 2>&1
  sleep 0.1
  xdotool mousemove_relative 1 0 >/dev/null 2>&1
}

# pick_rate ID X Y RATE: opens the rate box at X, Y of window ID (ID AREA: of the main
# window's design area) and picks its row RATE by the row's text, as a keyboard user does
# in the open list: typing the text highlights the row that starts with it, Return takes
# it. The list must be open first: typed into the closed box, the text would be a typed
# rate, not a picked row.
pick_rate() {
  local id=$1 x=$2 y=$3 rate=$4 before list=""
  [ "$id" = AREA ] && { id=$main_id; y=$((area_y + y)); }
  before=$(visible_ids)
  click "$id" "$x" "$y"
  for _ in $(seq 1 30); do
    list=$(comm -13 <(echo "$before") <(visible_ids) | head -n1)
    [ -n "$list" ] && break
    sleep 0.1
  done
  [ -n "$list" ] || { fail "the rate box's list did not open"; return 1; }
  type_text "$rate"
  keys Return
  wait_gone 5 "$list" || { fail "the rate box's list did not close on Return"; return 1; }
}

readonly crlf=$'\r\n'

# copy_entry CAPTION EXPECTED [REMARK]: the entry CAPTION of the "Kopieren" menu must put
# EXPECTED on the clipboard (REMARK goes after the caption in the log).
copy_entry() {
  clear_clipboard
  menu_choose tbKopieren "$1" || return 1
  expect_clipboard "$1${3:-}" "$2"
}

# expect_calculation NET VAT RATE GROSS: "Berechnung kopieren" must copy these three lines.
expect_calculation() {
  copy_entry "Berechnung kopieren" "$(calculation_text "$@")"
}

new_calculation() { toolbar_press tbNeu; }

# The notes that confirm copies stack from the top-left corner of the design area, over
# the net panel's header; a click on a note takes it away.
# They are clicked from the lowest up, so that none moves up under the pointer; where
# there is no note, the click meets a panel, which takes no action.
readonly header_colour=4682B4
net_header_colour() { pixel "$main_id" 200 $((area_y + 30)); }
clear_notes() {
  local colour k
  for _ in $(seq 1 6); do
    colour=$(net_header_colour)
    [ "$colour" = "$header_colour" ] && return 0
    sleep 1.1 # a note still sliding in
    for k in 3 2 1 0; do
      xdotool mousemove --window "$main_id" 200 $((area_y + 50 + 72 * k)) click 1 >/dev/null 2>&1
      sleep 0.1
    done
    park_pointer
    sleep 1.2 # the notes slide out
  done
  fail "the copy notes did not go away when clicked"
}

# ---------------------------------------------------------------------------------------
# Settings file

# setting KEY: the value text stored under KEY in the settings file ("<missing>" when
# the key is absent).
setting() {
  local line
  line=$(grep -o "<setting namestring=\"$1\" valuestring=\"[^\"]*\"" "$settings_file" 2>/dev/null |
    head -n1)
  if [ -z "$line" ]; then
    echo "<missing>"
  else
    line=${line#*valuestring=\"}
    line=${line%\"}
    line=${line//&lt;/<}
    line=${line//&gt;/>}
    line=${line//&quot;/\"}
    line=${line//&apos;/\'}
    echo "${line//&amp;/\&}"
  fi
}

# check_settings [KEY=VALUE...]: the settings file holds the keys of settings_keys in
# their order, once each, each with its fresh value (settings_fresh) or, where KEY (a
# pattern) matches it, with VALUE (the first pair that matches). A KEY that matches no
# key fails.
check_settings() {
  local ok=0 pair key want got names matched
  [ -f "$settings_file" ] || { fail "no settings file $settings_file"; return 1; }
  grep -q '<settings>' "$settings_file" && grep -q '</settings>' "$settings_file" ||
    { fail "the settings file has no settings element"; ok=1; }
  names=$(grep -o '<setting namestring="[^"]*"' "$settings_file" | sed 's/.*namestring="//; s/"$//' |
    tr '\n' ' ')
  if [ "$names" != "${settings_keys[*]} " ]; then
    fail "keys in the settings file: $names; expected: ${settings_keys[*]}"
    ok=1
  fi
  for pair in "$@"; do
    matched=0
    for key in "${settings_keys[@]}"; do
      [[ $key == ${pair%%=*} ]] && matched=1
    done
    [ "$matched" = 1 ] || { fail "no settings key is \"${pair%%=*}\""; ok=1; }
  done
  for key in "${settings_keys[@]}"; do
    want=${settings_fresh[$key]}
    for pair in "$@"; do
      [[ $key == ${pair%%=*} ]] && { want=${pair#*=}; break; }
    done
    got=$(setting "$key")
    if [ "$got" != "$want" ]; then
      fail "setting $key is \"$got\", expected \"$want\""
      ok=1
    fi
  done
  [ "$ok" = 0 ] && note "settings file: ${#settings_keys[@]} keys as expected"
  return $ok
}

# ---------------------------------------------------------------------------------------
# Pages and mail addresses the program hands to the system

# expect_opened WHAT EXPECTED...: the next address handed to xdg-open must be one of
# EXPECTED. Call mark_opened before the action.
mark_opened() { opened_before=$(wc -l <"$opened_log"); }
expect_opened() {
  local what=$1 line="" want
  shift
  for _ in $(seq 1 30); do
    [ "$(wc -l <"$opened_log")" -gt "$opened_before" ] && break
    sleep 0.1
  done
  line=$(sed -n "$((opened_before + 1))p" "$opened_log")
  for want in "$@"; do
    [ "$line" = "$want" ] && { note "$what opens $line"; return 0; }
  done
  if [ -z "$line" ]; then
    fail "$what opens nothing (expected $1)"
  else
    fail "$what opens \"$line\", expected \"$1\""
  fi
}

# The address with the path appended, as the program composes it.
site() {
  local base=$1 path=$2
  while [ "${base%/}" != "$base" ]; do base=${base%/}; done
  printf '%s%s' "$base" "$path"
}

# rfc6068 TEXT: TEXT percent-encoded for a mailto: header field (letters, digits and
# -._~!$'()*+,;:@ stay as they are).
rfc6068() {
  local LC_ALL=C
  local s=$1 out="" c i hex
  for ((i = 0; i < ${#s}; i++)); do
    c=${s:i:1}
    case "$c" in
      [A-Za-z0-9.~_!\$\'\(\)*+,\;:@-]) out+=$c ;;
      *) printf -v hex '%%%02X' "'$c"; out+=$hex ;;
    esac
  done
  printf '%s' "$out"
}

# ---------------------------------------------------------------------------------------
# Steps

step_start() {
  start_program 1 || { fatal=1; return 1; }
  shot main-start "$main_id"
  # The opening saves the settings at once: the file exists before anything was done,
  # every key with its fresh value.
  check_settings
}

step_toolbar() {
  local rest="$temp/toolbar-rest.png" after="$temp/toolbar-after.png" before menu
  find_toolbar || { fatal=1; return 1; }
  timeout 10 import -window "$main_id" "$rest" # the pointer is parked: no button hovered
  before=$(visible_ids)
  toolbar_press tbKopieren
  shot_around menu-kopieren "$main_id" 20
  # The pointer goes over the open menu, the menu closes, the pointer leaves the window:
  # the button's hover frame goes with it.
  menu=$(comm -13 <(echo "$before") <(visible_ids) | head -n1)
  [ -n "$menu" ] && xdotool mousemove --window "$menu" 30 40 >/dev/null 2>&1
  sleep 0.3
  keys Escape
  park_pointer
  sleep 0.5
  timeout 10 import -window "$main_id" "$after"
  [ "$(button_pixels tbKopieren "$rest")" = "$(button_pixels tbKopieren "$after")" ] ||
    fail "the hover frame of \"Kopieren\" stayed after its menu closed"
  toolbar_press tbMehr
  shot_around menu-mehr "$main_id" 20
  keys Escape
}

# Net amounts at the first rate (rate_first): every key computes the gross amount and the
# VAT.
step_net_amounts() {
  local row net vat gross
  for row in "100|19,00|119,00" "1000|190,00|1.190,00" "99,99|19,00|118,99" \
             "1234,56|234,57|1.469,13"; do
    IFS='|' read -r net vat gross <<<"$row"
    new_calculation
    type_text "$net"
    expect_calculation "$net" "$vat" "$rate_first" "$gross"
  done
  clear_notes
  shot main-net "$main_id"
}

# Gross amounts: the net amount and the VAT follow.
step_gross_amounts() {
  local row net vat gross
  for row in "119|100,00|19,00" "100|84,03|15,97" "1000|840,34|159,66"; do
    IFS='|' read -r gross net vat <<<"$row"
    new_calculation
    keys Tab Tab
    type_text "$gross"
    expect_calculation "$net" "$vat" "$rate_first" "$gross"
  done
  shot main-gross "$main_id"
}

# The single copies, the VAT label as a copy button, and the note that confirms a copy.
step_copies() {
  local colour
  new_calculation
  type_text "250"
  clear_notes
  copy_entry "Nettobetrag kopieren" "250"
  sleep 1.2
  colour=$(net_header_colour)
  [ "$colour" != "$header_colour" ] || fail "no note over the net panel after a copy"
  click_area 200 50
  sleep 1.2
  colour=$(net_header_colour)
  [ "$colour" = "$header_colour" ] || fail "the note stayed after a click on it (pixel $colour)"
  copy_entry "Zafo.-Anteil kopieren" "47,50"
  copy_entry "Bruttobetrag kopieren" "297,50"
  clear_clipboard
  click_area $at_vat_amount
  expect_clipboard "a click on the VAT amount" "47,50"
  sleep 1.2
  shot_around main-notes "$main_id" 20
}

# A new calculation empties both amounts, resets the VAT and selects the first rate; an
# empty field copies as empty text.
step_new_calculation() {
  new_calculation
  keys Tab
  type_text "$rate_other"
  new_calculation
  expect_calculation "" "0,00" "$rate_first" ""
  copy_entry "Nettobetrag kopieren" "" " of an empty field"
}

# Leaving a field reformats its own text; Return types nothing.
step_reformat() {
  new_calculation
  type_text "1190"
  keys Return
  keys Tab
  expect_calculation "1.190,00" "226,10" "$rate_first" "1.416,10"
}

# A rate typed into the rate box counts at the next key release.
step_typed_rate() {
  new_calculation
  keys Tab
  type_text "$rate_other"
  keys shift+Tab
  type_text "1000"
  expect_calculation "1000" "70,00" "$rate_other" "1.070,00"
  keys Tab Tab
  type_text "1190"
  expect_calculation "1.112,15" "77,85" "$rate_other" "1190"
  shot main-rate-7 "$main_id"
}

# Hovering the VAT amount shows its tooltip panel; the rate caption turns into a link.
step_tooltips() {
  hover_area $at_vat_amount
  sleep 1
  shot_around main-vat-tooltip "$main_id" 200
  park_pointer
  sleep 0.5
  hover_area $at_rate_caption
  sleep 1
  shot_around main-rate-link "$main_id" 60
  park_pointer
}

# The compact window takes the amounts and the rate row over and hands them back.
step_compact() {
  local id settings=""
  new_calculation
  type_text "100"
  toolbar_press tbAnsicht
  id=$(other_window 10 "$title_compact") || { fail "no compact window \"$title_compact\""; return 1; }
  wait_gone 5 "$main_id" || fail "the main window stayed visible beside the compact window"
  geometry "$id"
  [ "$win_w" = 240 ] && [ "$win_h" = 117 ] || fail "the compact window is ${win_w}x${win_h}, not 240x117"
  shot compact "$id"
  focus "$id"
  clear_clipboard
  click "$id" $compact_net_copy
  # The texts travel as the user saw them.
  expect_clipboard "compact: net copy icon" "100"
  clear_clipboard
  click "$id" $compact_vat_copy
  expect_clipboard "compact: VAT copy icon" "19,00"
  clear_clipboard
  click "$id" $compact_gross_copy
  expect_clipboard "compact: gross copy icon" "119,00"
  # Another rate, then a net amount typed in the compact window.
  pick_rate "$id" $compact_rate_box "$rate_other"
  click "$id" 142 20
  keys ctrl+a
  type_text "40"
  keys Tab
  clear_clipboard
  click "$id" $compact_gross_copy
  expect_clipboard "compact: 40 at $rate_other %, gross" "42,80"
  xdotool mousemove --window "$id" $compact_net_copy >/dev/null 2>&1
  sleep 1
  shot_around compact-tooltip "$id" 120
  park_pointer
  # "+%" opens the settings window over the compact window.
  click "$id" 64 30
  settings=$(other_window 10 "$title_settings") || fail "\"+%\" opened no settings window"
  if [ -n "$settings" ]; then
    close_box "$settings"
    wait_gone 10 "$settings" || fail "the settings window did not close"
    focus "$id"
  fi
  # A new calculation there, then the amounts that go back to the main window.
  click "$id" 28 89
  clear_clipboard
  click "$id" $compact_gross_copy
  expect_clipboard "compact: gross after a new calculation" ""
  type_text "50"
  keys Tab
  # That rate again: the amounts follow it from the net field typed into, and go back to
  # the main window with it.
  pick_rate "$id" $compact_rate_box "$rate_other"
  close_box "$id"
  wait_gone 5 "$id" || { fail "the compact window did not close"; return 1; }
  wait_visible 5 "$main_id" || { fail "the main window did not come back"; return 1; }
  main_geometry
  focus "$main_id"
  expect_calculation "50,00" "3,50" "$rate_other" "53,50"
}

# The settings window with its four pages; a rate added there reaches the main window and
# the settings file.
step_settings() {
  local id
  toolbar_press tbEinstellungen
  id=$(other_window 10 "$title_settings") || { fail "no settings window \"$title_settings\""; return 1; }
  focus "$id"
  shot settings-general "$id"
  settings_header() { click "$id" 336 "$1"; sleep 0.45; }
  settings_header 12 # collapse "Allgemein"
  settings_header 36 # expand "Farben, Geräusche usw."
  shot settings-colours "$id"
  xdotool mousemove --window "$id" 336 300 click --repeat 8 --delay 50 5 >/dev/null 2>&1
  park_pointer
  sleep 0.6
  shot settings-colours-scrolled "$id"
  xdotool mousemove --window "$id" 336 300 click --repeat 16 --delay 50 4 >/dev/null 2>&1
  park_pointer
  sleep 0.6
  settings_header 36 # collapse
  settings_header 60 # expand "Zafo.-Sätze"
  click "$id" 274 172
  type_text "$rate_added"
  click "$id" 274 206
  shot settings-rates "$id"
  settings_header 60 # collapse
  settings_header 84 # expand "Settings-Datei"
  shot settings-file "$id"
  close_box "$id"
  wait_gone 10 "$id" || { fail "the settings window did not close"; return 1; }
  focus "$main_id"
  [ "$(setting settZafoSatz)" = "$rates_after_adding" ] ||
    fail "after the settings window, settZafoSatz is \"$(setting settZafoSatz)\", not \"$rates_after_adding\""
  # The rebuilt rate box has the new rate as a row.
  pick_rate AREA $at_rate_box "$rate_added"
  keys shift+Tab ctrl+a
  type_text "100"
  expect_calculation "100" "16,00" "$rate_added" "116,00"
}

# The rate caption opens the settings window as well.
step_settings_link() {
  local id
  click_area $at_rate_caption
  id=$(other_window 10 "$title_settings") || { fail "the rate caption opened no settings window"; return 1; }
  shot settings-from-rate-caption "$id"
  close_box "$id"
  wait_gone 10 "$id" || { fail "the settings window did not close"; return 1; }
  focus "$main_id"
  # Closing the settings window keeps the rate shown, a row of the list, with its amounts
  # (the net field was reformatted when it lost the focus to the window).
  expect_calculation "100,00" "16,00" "$rate_added" "116,00"
}

# The about window and its four tabs; "OK" closes it.
step_about() {
  local id tab
  toolbar_press tbInfo
  id=$(other_window 10 "$title_about") || { fail "no about window \"$title_about\""; return 1; }
  focus "$id"
  shot about-entwickler "$id"
  for tab in "145|about-lizenzen" "217|about-plugins" "282|about-sound"; do
    click "$id" "${tab%%|*}" 33
    shot "${tab#*|}" "$id"
  done
  click "$id" 564 284
  wait_gone 10 "$id" || { fail "\"OK\" did not close the about window"; return 1; }
  focus "$main_id"
}

# The update window asks the update server, which cannot be reached here; the window
# shows what it makes of that (a message in front of it is closed with its close box, so
# that no key release reaches the main window), and its close box closes it.
step_update() {
  local id other="" candidate
  toolbar_press tbUpdate
  id=$(other_window 10 "$title_update") || { fail "no update window \"$title_update\""; return 1; }
  for _ in $(seq 1 30); do
    for candidate in $(visible_ids); do
      [ "$candidate" = "$main_id" ] || [ "$candidate" = "$id" ] && continue
      [ -n "$(xdotool getwindowname "$candidate" 2>/dev/null)" ] && other=$candidate
    done
    [ -n "$other" ] && break
    sleep 0.1
  done
  shot_around update-window "$id" 40
  if [ -n "$other" ]; then
    note "in front of the update window: \"$(xdotool getwindowname "$other")\""
    shot update-message "$other"
    close_box "$other"
    wait_gone 5 "$other" || fail "the message in front of the update window did not close"
    sleep 0.5
  fi
  if is_visible "$id"; then
    close_box "$id"
    wait_gone 10 "$id" || { fail "the update window did not close"; return 1; }
  else
    note "the update window closed with the message"
  fi
  focus "$main_id"
}

# The rating window from the "Mehr..." menu: stars, message, consent, the feedback e-mail
# handed to the mail program, and the rating taken over when it closes.
step_rating_window() {
  local id subject body address
  menu_choose tbMehr "Bewerten Sie unser Programm"
  id=$(other_window 10 "$title_rating") || { fail "no rating window \"$title_rating\""; return 1; }
  focus "$id"
  shot rating-window "$id"
  click "$id" 337 124
  click "$id" 168 174
  type_text "Gut!"
  click "$id" 34 291
  mark_opened
  click "$id" 426 323
  subject="Bewertung $product (4 $star)"
  body="Gut!$crlf$crlf${crlf}Ver"$'\303\266'"ffentlichung: Anonymisierte Ver"$'\303\266'"ffentlichung genehmigt.${crlf}Version: ${build[version]}${crlf}Edition: Freeware${crlf}System: Windows${crlf}Sterne: 4"
  address="mailto:${build[feedback]:-}?subject=$(rfc6068 "$subject")&body=$(rfc6068 "$body")"
  expect_opened "the feedback e-mail" "$address"
  shot rating-window-filled "$id"
  click "$id" 549 365
  wait_gone 10 "$id" || { fail "\"Schließen\" did not close the rating window"; return 1; }
  focus "$main_id"
  sleep 0.3
  shot main-rated-4 "$main_id"
}

# The help viewer runs in a process of its own; its "Schließen" ends it.
step_help() {
  local id="" viewer="" pid title first last x=""
  toolbar_press tbHilfe
  for _ in $(seq 1 200); do
    for pid in $(descendants "$program_pid"); do
      [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = ZafoHilfe ] && viewer=$pid
    done
    [ -n "$viewer" ] && id=$(xdotool search --onlyvisible --pid "$viewer" 2>/dev/null | head -n1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { fail "no help viewer window within 20 s"; return 1; }
  # The page cannot load here: the window shows whatever the web view makes of that.
  for _ in $(seq 1 150); do
    title=$(xdotool getwindowname "$id" 2>/dev/null)
    [ -n "$title" ] && [ "$title" != "Hilfe" ] && break
    sleep 0.1
  done
  note "help viewer window \"$title\" (process $viewer)"
  sleep 1
  shot help "$id"
  timeout 10 import -window "$id" "$temp/help.png"
  while read -r first last; do
    [ $((last - first)) -gt 3 ] && x=$(((first + last) / 2))
  done < <(toolbar_buttons "$temp/help.png" $((area_y - 40)) 36)
  if [ -z "$x" ]; then
    fail "the help viewer's toolbar was not found"
    close_box "$id"
  else
    click "$id" "$x" $((area_y - 22))
  fi
  wait_gone 10 "$id" || { fail "\"Schließen\" did not close the help viewer"; return 1; }
  for _ in $(seq 1 100); do
    kill -0 "$viewer" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$viewer" 2>/dev/null && fail "the help viewer process $viewer still runs after closing"
  focus "$main_id"
}

# The web pages open in the browser (here: are handed to xdg-open), the calculator stays.
step_links() {
  local plix=${build[plix]:-} maker=${build[maker]:-}
  mark_opened
  toolbar_press tbPlix
  expect_opened "Plix-Codes" "$plix" "$plix/"
  mark_opened
  menu_choose tbMehr "Homepage"
  expect_opened "Homepage" "$(site "$maker" /freeware/zafo/)"
  mark_opened
  menu_choose tbMehr "Finde uns bei Facebook"
  expect_opened "Finde uns bei Facebook" "${build[social]:-}"
  mark_opened
  menu_choose tbMehr "Supportforum"
  expect_opened "Supportforum" "$(site "${build[forum]:-}" "/forum/index.php?board/46-zafo-2023/")"
  mark_opened
  menu_choose tbMehr "Spende für $product"
  expect_opened "Spende" "${build[donation]:-}"
  mark_opened
  click_area 380 245
  expect_opened "the maker's link" "$maker" "$maker/"
  expect_calculation "100,00" "16,00" "$rate_added" "116,00"
}

# A click on the right end of the stars gives five stars, stored when the program quits.
step_rating() {
  click_area 659 246
  shot main-rated-5 "$main_id"
}

# "Beenden" asks first: "Nein" keeps the program, "Ja" quits it.
step_quit() {
  local id
  toolbar_press tbBeenden
  id=$(other_window 10 "$title_quit") || { fail "no question \"$title_quit\""; return 1; }
  shot quit-question "$id"
  focus "$id"
  keys Escape
  wait_gone 5 "$id" || { fail "Escape did not close the quit question"; return 1; }
  sleep 0.5
  running && is_visible "$main_id" || { fail "the program did not go on after \"Nein\""; return 1; }
  focus "$main_id"
  toolbar_press tbBeenden
  id=$(other_window 10 "$title_quit") || { fail "no question \"$title_quit\""; return 1; }
  focus "$id"
  keys Return
  wait_exit 20 || { fail "the program did not end within 20 s of \"Ja\""; return 1; }
  [ "$exit_code" = 0 ] || fail "the program ended with exit code $exit_code"
}

step_settings_after_quit() { check_settings "${settings_after_tour[@]}"; }

# The next start finds what the first one stored: the rating and the rate list.
step_second_start() {
  start_program 2 || { fatal=1; return 1; }
  shot main-second-start "$main_id"
  find_toolbar || return 1
  pick_rate AREA $at_rate_box "$rate_added"
  keys shift+Tab
  type_text "200"
  expect_calculation "200" "32,00" "$rate_added" "232,00"
}

# The close box quits the program too, saving first.
step_close_box() {
  if [ -z "$closer" ]; then
    note "no close helper: the close box is not tried"
    return 0
  fi
  "$closer" "$main_id" || { fail "the close request could not be sent"; return 1; }
  wait_exit 20 || { fail "the program did not end within 20 s of the close request"; return 1; }
  [ "$exit_code" = 0 ] || fail "the program ended with exit code $exit_code"
  check_settings "${settings_after_tour[@]}"
}

# ---------------------------------------------------------------------------------------
# Network

# dns_names FILE: the names that the DNS queries recorded by strace ask for.
dns_names() {
  grep -E 'send(to|msg|mmsg)' "$1" | grep -oE '"(\\x[0-9a-f]{2})+"' | awk '
    function hex(s) { return (index(H, substr(s, 1, 1)) - 1) * 16 + index(H, substr(s, 2, 1)) - 1 }
    BEGIN { H = "0123456789abcdef" }
    {
      s = substr($0, 2, length($0) - 2); n = split(s, parts, "\\\\x")
      m = 0
      for (i = 2; i <= n; i++) b[m++] = hex(parts[i])
      if (m < 17 || b[2] >= 128 || int(b[2] / 8) % 16 != 0) next
      if (b[4] * 256 + b[5] != 1 || b[6] * 256 + b[7] != 0) next
      pos = 12; name = ""; good = 1
      while (pos < m && b[pos] != 0) {
        len = b[pos]
        if (len > 63 || pos + len >= m) { good = 0; break }
        label = ""
        for (j = pos + 1; j <= pos + len; j++) {
          c = sprintf("%c", b[j])
          if (c !~ /[A-Za-z0-9_-]/) { good = 0; break }
          label = label c
        }
        if (!good) break
        name = name (name == "" ? "" : ".") tolower(label)
        pos += len + 1
      }
      if (good && name != "" && pos + 4 < m) print name
    }' | sort -u
}

# destinations FILE: ADDRESS PORT of every IPv4 and IPv6 destination in the record.
destinations() {
  grep -oE 'sin6?_port=htons\([0-9]+\), [^"]*"(\\x[0-9a-f]{2})*"' "$1" | awk '
    function hex(s) { return (index(H, substr(s, 1, 1)) - 1) * 16 + index(H, substr(s, 2, 1)) - 1 }
    BEGIN { H = "0123456789abcdef" }
    {
      match($0, /htons\([0-9]+\)/); port = substr($0, RSTART + 6, RLENGTH - 7)
      q = index($0, "\""); s = substr($0, q + 1); s = substr(s, 1, length(s) - 1)
      n = split(s, parts, "\\\\x"); addr = ""
      for (i = 2; i <= n; i++) addr = addr sprintf("%c", hex(parts[i]))
      print addr, port
    }' | sort -u
}

step_network() {
  local files=("$net_log".*) ok=0 name host allowed address port
  if [ "$strace_ok" != 1 ] || [ ! -e "${files[0]}" ]; then
    note "not checked: strace cannot trace here"
    return 0
  fi
  cat "${files[@]}" >"$net_log"
  rm -f "${files[@]}"
  while read -r name; do
    [ -n "$name" ] || continue
    allowed=0
    for host in $hosts; do
      [ "$name" = "$host" ] || [[ "$name" == "$host".* ]] && allowed=1
    done
    if [ "$allowed" = 1 ]; then
      note "looked up $name (a host of the build)"
    else
      fail "looked up $name, which is none of the build's hosts ($hosts)"
      ok=1
    fi
  done < <(dns_names "$net_log")
  while read -r address port; do
    [ -n "$address" ] || continue
    case "$address" in
      127.* | ::1 | ::ffff:127.*) continue ;;
    esac
    if [ "$port" = 53 ]; then
      # What goes to port 53 are name lookups, whose names are checked above.
      if grep -qE "^nameserver[[:space:]]+$address\$" /etc/resolv.conf 2>/dev/null; then
        note "name server $address"
      else
        note "port 53 of $address, which is no configured name server (lookups only)"
      fi
      continue
    fi
    fail "connection attempt to $address port $port"
    ok=1
  done < <(destinations "$net_log")
  return $ok
}

# ---------------------------------------------------------------------------------------
# The tour

log "program: $program"
log "screenshots: $screens"
run_step start step_start
run_step toolbar step_toolbar
run_step net-amounts step_net_amounts
run_step gross-amounts step_gross_amounts
run_step copies step_copies
run_step new-calculation step_new_calculation
run_step reformat step_reformat
run_step typed-rate step_typed_rate
run_step tooltips step_tooltips
run_step compact-window step_compact
run_step settings-window step_settings
run_step settings-from-rate-caption step_settings_link
run_step about-window step_about
run_step update-window step_update
run_step rating-window step_rating_window
run_step help-viewer step_help
run_step links step_links
run_step rating step_rating
run_step quit step_quit
if running; then
  log "the program still runs after the quit step: it is ended"
  for pid in $(descendants "$program_pid") "$program_pid"; do stop_pid "$pid"; done
  program_pid=""
  end_launcher
fi
fatal=0
run_step settings-after-quit step_settings_after_quit
run_step second-start step_second_start
run_step close-box step_close_box
fatal=0
run_step network step_network

if running; then
  failures+=("end: the program was still running at the end of the tour")
fi
if [ "${#failures[@]}" -gt 0 ]; then
  log "FAILED steps:"
  for f in "${failures[@]}"; do log "  $f"; done
  log "program output ($program_log):"
  # The settings store's step-by-step log lines are left out of the excerpt.
  grep -Ev '^(Locating Settings File|Settings File Exists|Loading Settings to XMLDocument|Reading Settings Data to Object|Finished Loading Settings from XMLDocument|Saving|File does not exist, creating\.\.\.|Loading data to Object|Saving XML file|Saved\.)$|^Found Setting: ' \
    "$program_log" | tail -n 40 | sed 's/^/    /'
  exit 1
fi
log "all steps passed"
exit 0
