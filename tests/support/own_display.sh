#!/bin/sh
# Runs a command on a virtual X server of its own. The server picks a free
# display itself (-displayfd), so tests started side by side never land on
# one display, as they can when each searches for a free number.
# Usage: own_display.sh [-s WIDTHxHEIGHT] command [arguments]
set -eu
screen=1280x1024
if [ "${1:-}" = "-s" ]; then
  screen=$2
  shift 2
fi
folder=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$folder"' EXIT
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
xvfb=$!
i=0
while [ ! -s "$folder/display" ] && [ $i -lt 150 ]; do
  sleep 0.1
  i=$((i + 1))
done
if [ ! -s "$folder/display" ]; then
  echo "no virtual X server:"; cat "$folder/log"
  exit 1
fi
DISPLAY=:$(head -n 1 "$folder/display") "$@"
