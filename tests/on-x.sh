#!/bin/bash
# Runs one test program on a private X server (Xvfb) with Qt's X11 platform, for the rows
# that need what the offscreen platform lacks, such as the selection clipboard that a
# middle click pastes. Exits 77 (skipped) when Xvfb is missing.
#   on-x.sh PROGRAM [ARGUMENT ...]
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "on-x: skipped: Xvfb is not installed (package xvfb)"
  exit 77
fi
temp=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$temp"' EXIT
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$temp/display" >"$temp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$temp/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$temp/display" ]; then
  echo "on-x: Xvfb did not start"
  cat "$temp/xvfb.log"
  exit 1
fi
DISPLAY=":$(head -n1 "$temp/display")" QT_QPA_PLATFORM=xcb "$@"
