# Sourced by the scripts that need an X server of their own: the tour and on-x.sh.
#   start_private_x LOG DIR
# Starts Xvfb (one 1600x1000 screen, 24 bits, no TCP) with its output in LOG and on
# success sets xvfb_pid and exports DISPLAY. DIR is a private folder that takes the display
# number. Returns 1 when the server does not start; LOG then says why.
start_private_x() {
  local log=$1 dir=$2
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 3>"$dir/display" \
    >"$log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$dir/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$dir/display" ] || return 1
  export DISPLAY=":$(head -n1 "$dir/display")"
}
