#!/bin/sh
# Starts HelpDeck from a folder without its content (no guide file, no Data
# folder): its window shows, with the error box about the introduction
# picture in front of it. Once the box is answered and the window closed by
# its own close button, the program ends with status 0.
# Usage: without_content.sh <HelpDeck> <own_display.sh>
set -eu
program=$1
own_display=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/HelpDeck"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/.config" XDG_DATA_HOME="$folder/home/.local/share"
unset QT_QPA_PLATFORM

sh "$own_display" sh -eu -c '
  folder=$1
  find_window() {
    found=""
    i=0
    while [ -z "$found" ] && [ $i -lt 150 ]; do
      found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
      [ -n "$found" ] || sleep 0.1
      i=$((i + 1))
    done
    echo "$found"
  }
  "$folder/HelpDeck" >"$folder/log" 2>&1 &
  pid=$!
  window=$(find_window "^Quill Mark 6 도우미\$")
  box=$(find_window "^HelpDeck\$")
  if [ -z "$window" ] || [ -z "$box" ]; then
    echo "FAIL: window \"$window\", error box \"$box\""; cat "$folder/log"; kill $pid 2>/dev/null; exit 1
  fi
  echo "ok: the window and the error box show"
  xdotool windowfocus --sync "$box" key Return
  i=0
  while xdotool search --onlyvisible --name "^HelpDeck\$" >/dev/null 2>&1 && [ $i -lt 50 ]; do
    sleep 0.1; i=$((i + 1))
  done
  # The frameless window closes by the button at the right end of its title strip.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + WIDTH - 12)) $((Y + 12)) click 1
  i=0
  while kill -0 $pid 2>/dev/null && [ $i -lt 100 ]; do
    sleep 0.1; i=$((i + 1))
  done
  if kill -0 $pid 2>/dev/null; then
    echo "FAIL: HelpDeck still runs after its window was closed"; kill $pid; exit 1
  fi
  status=0
  wait $pid || status=$?
  if [ "$status" != 0 ]; then
    echo "FAIL: HelpDeck ended with status $status"; cat "$folder/log"; exit 1
  fi
  echo "ok: ended with status 0"
' sh "$folder"
