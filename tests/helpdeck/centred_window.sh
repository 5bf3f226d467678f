#!/bin/sh
# Starts HelpDeck on virtual screens of two sizes and checks that its window
# is 1024 x 768 and centred on each.
# Usage: centred_window.sh <HelpDeck> <own_display.sh>
set -eu
program=$1
own_display=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
unset QT_QPA_PLATFORM

for screen in 1280x1024 800x600; do
  sh "$own_display" -s "$screen" sh -eu -c '
    program=$1; screen=$2
    "$program" >/dev/null 2>&1 &
    pid=$!
    wid=""
    i=0
    while [ -z "$wid" ] && [ $i -lt 150 ]; do
      wid=$(xdotool search --onlyvisible --name "^Quill Mark 6 도우미\$" 2>/dev/null | head -n 1 || true)
      sleep 0.1; i=$((i + 1))
    done
    if [ -z "$wid" ]; then echo "FAIL: no HelpDeck window on $screen"; kill $pid; exit 1; fi
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    kill $pid; wait $pid 2>/dev/null || true
    sw=${screen%x*}; sh=${screen#*x}
    want_x=$(( (sw - 1024) / 2 )); want_y=$(( (sh - 768) / 2 ))
    if [ "$WIDTH" != 1024 ] || [ "$HEIGHT" != 768 ] || [ "$X" != "$want_x" ] || [ "$Y" != "$want_y" ]; then
      echo "FAIL: on $screen the window is ${WIDTH}x${HEIGHT} at $X,$Y, not 1024x768 at $want_x,$want_y"
      exit 1
    fi
    echo "ok: 1024x768 at $X,$Y on $screen"
  ' sh "$program" "$screen"
done
