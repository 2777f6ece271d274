#!/usr/bin/env bash
# End-to-end tour of the real program: starts Zafo on a private X server (Xvfb) with a
# fresh home folder and a German locale, types amounts with xdotool, reads what the
# program puts on the clipboard, opens its windows, saves a screenshot of each, quits and
# checks the settings file it leaves behind.
#
#   run-tour.sh --program PATH [--closer PATH] [--screens DIR] [--work DIR] [--hosts "H ..."]
#
#   --program  the Zafo executable
#   --closer   helper that sends a window the close request of a window manager's close
#              box (zafo_tour_close); without it the close-box steps are skipped
#   --screens  where the screenshots go (default ./screens); old PNGs there are removed
#   --work     where the logs go (default ./tour)
#   --hosts    the host names the build is configured with: the only names the program
#              may look up
#
# Exit status: 0 all steps passed, 1 a step failed, 77 the X tools are missing (CTest
# reports the test as skipped).
#
# There is no window manager: windows are found by their titles, focused with
# XSetInputFocus (xdotool windowfocus) and clicked at positions computed from the
# window's design. Every wait has a time-out, and whatever happens the program, its
# helpers and the X server are ended at the end (by their process ids).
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
while [ $# -gt 0 ]; do
  case "$1" in
    --program) program=$2; shift 2 ;;
    --closer) closer=$2; shift 2 ;;
    --screens) screens=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --hosts) hosts=$2; shift 2 ;;
    *) echo "run-tour.sh: unknown argument: $1" >&2; exit 2 ;;
  esac
done
if [ -z "$program" ] || [ ! -x "$program" ]; then
  echo "run-tour.sh: --program must name the Zafo executable" >&2
  exit 2
fi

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
  "$fn"
  rc=$?
  if [ "$rc" = 0 ] && [ "${#failures[@]}" = "$before" ]; then
    log "  ok"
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
launcher_pid=""
program_pid=""
watchdog_pid=""
clipboard_pids=()

# descendants PID: the process ids of PID's children, grandchildren and so on (read from
# /proc, deepest first).
descendants() {
  local pid=$1 stat rest ppid child
  for stat in /proc/[0-9]*/stat; do
    read -r rest <"$stat" 2>/dev/null || continue
    rest=${rest##*) }
    read -r _ ppid _ <<<"$rest"
    if [ "$ppid" = "$pid" ]; then
      child=${stat#/proc/}
      child=${child%/stat}
      descendants "$child"
      echo "$child"
    fi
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

Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$temp/display" \
  >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$temp/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$temp/display" ]; then
  log "the X server did not start:"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n1 "$temp/display")"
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
  sleep 0.1
  park_pointer
  sleep 0.2
}

keys() {
  timeout 10 xdotool key --delay 60 "$@" >/dev/null 2>&1
  sleep 0.2
}

type_text() {
  timeout 20 xdotool type --delay 60 -- "$1" >/dev/null 2>&1
  sleep 0.2
}

# shot NAME [ID]: screenshot of window ID (default: the whole screen) into NAME.png.
shot() {
  local name=$1 id=${2:-root}
  sleep 0.4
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
  sleep 0.2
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

main_title='Zafo. 2024 V22.1.2.0  (Windows)'
main_regex='^Zafo\. 2024 V22\.1\.2\.0  \(Windows\)'
main_id=""
area_y=0
strace_ok=0

program_env=(env -i "PATH=$temp/bin:/usr/local/bin:/usr/bin:/bin" "HOME=$home"
  "XDG_CONFIG_HOME=$config" "XDG_CACHE_HOME=$temp/cache" "XDG_DATA_HOME=$temp/data"
  "XDG_RUNTIME_DIR=$temp/run" "TMPDIR=$temp/tmp" "LANG=de_DE.UTF-8" "DISPLAY=$DISPLAY"
  "QT_QPA_PLATFORM=xcb" "QT_LOGGING_RULES=qt.multimedia*=false")
[ -n "${QTWEBENGINE_DISABLE_SANDBOX:-}" ] &&
  program_env+=("QTWEBENGINE_DISABLE_SANDBOX=$QTWEBENGINE_DISABLE_SANDBOX")

if command -v strace >/dev/null 2>&1 &&
   strace -f --seccomp-bpf -qq -e trace=connect -o /dev/null true 2>/dev/null; then
  strace_ok=1
fi

# start_program: starts Zafo (under strace when it works) and waits for its main window.
start_program() {
  local tracer=()
  if [ "$strace_ok" = 1 ]; then
    tracer=(strace -f --seccomp-bpf -qq -e trace=connect,sendto,sendmsg,sendmmsg -xx -s 2048
      -o "$net_log.$1")
  fi
  rm -f "$temp/pid"
  "${tracer[@]}" sh -c 'echo $$ >"$0"; exec "$@"' "$temp/pid" "${program_env[@]}" "$program" \
    >>"$program_log" 2>&1 &
  launcher_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$temp/pid" ] && break
    sleep 0.1
  done
  program_pid=$(cat "$temp/pid" 2>/dev/null)
  [ -n "$program_pid" ] || { fail "the program did not start"; return 1; }
  main_id=""
  for _ in $(seq 1 300); do
    main_id=$(xdotool search --onlyvisible --name "$main_regex" 2>/dev/null | head -n1)
    [ -n "$main_id" ] && break
    answer_rating_prompt
    sleep 0.1
  done
  [ -n "$main_id" ] || {
    fail "no main window with the title \"$main_title\" within 30 s"
    return 1
  }
  geometry "$main_id" || { fail "no geometry of the main window"; return 1; }
  # The design area of 682 x 282 lies below the menu bar and the toolbar.
  area_y=$((win_h - 282))
  note "main window $main_id: ${win_w}x${win_h} at $win_x,$win_y, design area from y=$area_y"
  [ "$win_w" = 682 ] || fail "the main window is $win_w wide, not 682"
  park_pointer
}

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
      shot 00-rating-prompt "$id"
      focus "$id"
      keys Escape
      wait_gone 5 "$id" || fail "the rating question did not close on Escape"
    fi
  done
}

# wait_exit SECONDS: waits for the program to end; sets exit_code.
wait_exit() {
  local seconds=$1
  local tries=$((seconds * 10))
  exit_code=""
  while [ "$tries" -gt 0 ]; do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$launcher_pid"
      exit_code=$?
      launcher_pid=""
      program_pid=""
      return 0
    fi
    tries=$((tries - 1))
    sleep 0.1
  done
  return 1
}

# Window coordinates of a point of the design area.
ax() { echo "$1"; }
ay() { echo $((area_y + $1)); }

click_area() { click "$main_id" "$1" "$(ay "$2")"; }

# Centres of the main window's controls (design coordinates).
net_field() { click_area 123 162; }
gross_field() { click_area 559 162; }
rate_box_text() { click_area 360 98; }

# Typing into an amount field replaces its text.
enter_amount() {
  local field=$1 text=$2
  "$field"
  keys ctrl+a
  type_text "$text"
}

# read_field FIELD: the text of an amount field, through the field's own copy command.
read_field() {
  local field=$1
  clear_clipboard
  "$field"
  keys ctrl+a ctrl+c
}

# recover: after a failed step, closes what the step may have left open (menus,
# dialogs, other windows) and gives the main window the focus again.
recover() {
  local id
  keys Escape
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$id" = "$main_id" ] && continue
    case "$(xdotool getwindowname "$id" 2>/dev/null)" in
      "") ;;
      *)
        focus "$id"
        keys Escape
        ;;
    esac
  done
  park_pointer
  if [ -n "$main_id" ] && is_visible "$main_id"; then
    focus "$main_id"
  elif [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    fatal_check
  fi
}

fatal_check() {
  if [ -z "$program_pid" ] || ! kill -0 "$program_pid" 2>/dev/null; then
    log "  the program has ended unexpectedly"
    fatal=1
  fi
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

expected_keys=(Name settBewertung settAutoUpdateCheck settNetto settBrutto FarbeNettoKopf
  FarbeNettoText FarbeNettoHaupt FarbeSteuerKopf FarbeSteuerText FarbeSteuerHaupt
  FarbeBruttoKopf FarbeBruttoText FarbeBruttoHaupt settSoundNEU settSoundTippen settZafoSatz
  AppBewertung)

# check_settings KEY=VALUE...: the settings file holds the 18 keys in their order, once
# each, with the given values.
check_settings() {
  local ok=0 pair key want got names
  [ -f "$settings_file" ] || { fail "no settings file $settings_file"; return 1; }
  grep -q '<settings>' "$settings_file" && grep -q '</settings>' "$settings_file" ||
    { fail "the settings file has no settings element"; ok=1; }
  names=$(grep -o '<setting namestring="[^"]*"' "$settings_file" | sed 's/.*namestring="//; s/"$//' |
    tr '\n' ' ')
  if [ "$names" != "${expected_keys[*]} " ]; then
    fail "keys in the settings file: $names; expected: ${expected_keys[*]}"
    ok=1
  fi
  for pair in "$@"; do
    key=${pair%%=*}
    want=${pair#*=}
    got=$(setting "$key")
    if [ "$got" != "$want" ]; then
      fail "setting $key is \"$got\", expected \"$want\""
      ok=1
    fi
  done
  return $ok
}

# ---------------------------------------------------------------------------------------
# Steps

step_start() {
  start_program 1 || { fatal=1; return 1; }
  shot 01-main-start "$main_id"
  # The opening saves the settings at once: the file exists before anything was done.
  check_settings Name=Zafo settBewertung=False settAutoUpdateCheck=True settNetto=True \
    settBrutto= FarbeNettoKopf= settSoundNEU=True settSoundTippen=False settZafoSatz="19;7" \
    AppBewertung=
}

# Net amounts at the first rate (19): the gross field follows every key.
step_net_amounts() {
  local ok=0 row net gross
  for row in "100|119,00" "1000|1.190,00" "99,99|118,99" "1234,56|1.469,13"; do
    net=${row%%|*}
    gross=${row#*|}
    enter_amount net_field "$net"
    read_field gross_field
    expect_clipboard "net $net: gross field" "$gross" || ok=1
  done
  shot 02-main-net "$main_id"
  return $ok
}

# Gross amounts: the net field follows.
step_gross_amounts() {
  local ok=0 row net gross
  for row in "119|100,00" "100|84,03" "1000|840,34"; do
    gross=${row%%|*}
    net=${row#*|}
    enter_amount gross_field "$gross"
    read_field net_field
    expect_clipboard "gross $gross: net field" "$net" || ok=1
  done
  shot 03-main-gross "$main_id"
  return $ok
}

# Leaving a field reformats its own text; Return types nothing.
step_reformat() {
  local ok=0
  enter_amount net_field "1190"
  keys Return
  keys Tab
  read_field net_field
  expect_clipboard "net 1190 after leaving the field" "1.190,00" || ok=1
  return $ok
}

# The rate typed into the rate box counts at the next key release.
step_rate_seven() {
  local ok=0
  rate_box_text
  keys ctrl+a
  type_text "7"
  enter_amount net_field "1000"
  read_field gross_field
  expect_clipboard "net 1000 at 7 %: gross field" "1.070,00" || ok=1
  enter_amount gross_field "1190"
  read_field net_field
  expect_clipboard "gross 1190 at 7 %: net field" "1.112,15" || ok=1
  shot 04-main-rate-7 "$main_id"
  return $ok
}

# A click on the right end of the stars gives five stars, stored when the program quits.
step_rating() {
  click_area 659 246
  park_pointer
  shot 05-main-rated "$main_id"
}

# The close box quits the program, which saves its settings first.
step_close_box() {
  if [ -z "$closer" ]; then
    note "no close helper: the close box is not tried"
    return 0
  fi
  "$closer" "$main_id" || { fail "the close request could not be sent"; return 1; }
  wait_exit 20 || { fail "the program did not end within 20 s of the close request"; return 1; }
  [ "$exit_code" = 0 ] || fail "the program ended with exit code $exit_code"
}

step_settings_after_quit() {
  check_settings Name=Zafo settBewertung=False settAutoUpdateCheck=True settNetto=True \
    settBrutto=False FarbeNettoKopf='&h00000000' FarbeSteuerText='&h00000000' \
    FarbeBruttoHaupt='&h00000000' settSoundNEU=True settSoundTippen=False \
    settZafoSatz="19;7" AppBewertung=5
}

# ---------------------------------------------------------------------------------------
# Network

# dns_names FILE: the names that the DNS queries recorded by strace ask for.
dns_names() {
  grep -E 'send(to|msg|mmsg)\(' "$1" | grep -oE '"(\\x[0-9a-f]{2})+"' | awk '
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
      note "name server $address"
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
run_step net-amounts step_net_amounts
run_step gross-amounts step_gross_amounts
run_step reformat step_reformat
run_step rate-seven step_rate_seven
run_step rating step_rating
run_step close-box step_close_box
fatal=0
run_step settings-after-quit step_settings_after_quit
run_step network step_network

if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
  failures+=("end: the program was still running at the end of the tour")
fi
if [ "${#failures[@]}" -gt 0 ]; then
  log "FAILED steps:"
  for f in "${failures[@]}"; do log "  $f"; done
  log "program output ($program_log):"
  tail -n 40 "$program_log" | sed 's/^/    /'
  exit 1
fi
log "all steps passed"
exit 0
