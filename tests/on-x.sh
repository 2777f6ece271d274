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
source "$(dirname "${BASH_SOURCE[0]}")/private-x.sh"
temp=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid"; rm -rf "$temp"' EXIT
if ! start_private_x "$temp/xvfb.log" "$temp"; then
  echo "on-x: Xvfb did not start"
  cat "$temp/xvfb.log"
  exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
