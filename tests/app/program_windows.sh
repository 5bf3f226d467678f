#!/bin/sh
# Starts each program on a virtual display, finds its window by the title the
# launcher looks for, and keeps a screenshot of it in the given folder.
# Usage: program_windows.sh <folder of the programs> <screenshot folder>
set -eu
bin=$1
shots=$2
mkdir -p "$shots"

# The programs write settings and desktop files: keep them out of the
# user's own home.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"

sh "$(dirname "$0")/../support/own_display.sh" sh -eu -c '
bin=$1; shots=$2; home=$3
# Prints the id of the first visible window titled exactly so, waiting up to
# 15 seconds; fails without one.
find_window() {  # title
  pattern=$(printf "%s" "$1" | sed "s/[][]/\\\\&/g")
  i=0
  while [ $i -lt 150 ]; do
    wid=$(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$wid" ]; then
      echo "$wid"
      return 0
    fi
    sleep 0.1
    i=$((i + 1))
  done
  return 1
}
check() {  # program, window title, screenshot name
  unset QT_QPA_PLATFORM
  "$bin/$1" >"$shots/$3.log" 2>&1 &
  pid=$!
  if ! wid=$(find_window "$2"); then
    echo "FAIL: no visible window titled \"$2\" from $1"; cat "$shots/$3.log"
    kill $pid 2>/dev/null || true
    return 1
  fi
  sleep 0.3
  import -window "$wid" "$shots/$3.png"
  title=$(xdotool getwindowname "$wid")
  kill $pid; wait $pid 2>/dev/null || true
  if [ "$title" != "$2" ]; then
    echo "FAIL: $1 window is titled \"$title\""
    return 1
  fi
  test -s "$shots/$3.png"
  echo "ok: $1 shows \"$2\" ($shots/$3.png)"
}
# Without its catalogue QuillMark shows the error and ends with a failure.
missing() {
  unset QT_QPA_PLATFORM
  mkdir -p "$home/nocatalogue"
  cp "$bin/QuillMark" "$home/nocatalogue/"
  "$home/nocatalogue/QuillMark" >"$shots/missing.log" 2>&1 &
  pid=$!
  if ! wid=$(find_window "에러"); then
    echo "FAIL: no error box from QuillMark without its catalogue"; cat "$shots/missing.log"
    kill $pid 2>/dev/null || true
    return 1
  fi
  sleep 0.3
  import -window "$wid" "$shots/missing-catalogue.png"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key Return
  status=0
  wait $pid || status=$?
  if [ $status -eq 0 ]; then
    echo "FAIL: QuillMark without its catalogue ended with success"
    return 1
  fi
  echo "ok: QuillMark without its catalogue shows the error and ends with $status"
}
# On its first start an edition asks for a sheet; OK starts a new design on
# the sheet the dialog opened on.
first_start() {  # program, main window title, screenshot name
  unset QT_QPA_PLATFORM
  "$bin/$1" >"$shots/$3.log" 2>&1 &
  pid=$!
  if ! wid=$(find_window "제품선택"); then
    echo "FAIL: $1 shows no sheet selection dialog"; cat "$shots/$3.log"
    kill $pid 2>/dev/null || true
    return 1
  fi
  sleep 0.5
  import -window "$wid" "$shots/$3-select-sheet.png"
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key Return
  if ! main=$(find_window "$2"); then
    echo "FAIL: $1 has no new design after OK"; cat "$shots/$3.log"
    kill $pid 2>/dev/null || true
    return 1
  fi
  sleep 0.5
  import -window "$main" "$shots/$3.png"
  kill $pid; wait $pid 2>/dev/null || true
  test -s "$shots/$3-select-sheet.png"
  test -s "$shots/$3.png"
  echo "ok: $1 asks for a sheet and starts \"$2\" ($shots/$3.png)"
}
# "마법사(&W)..." opens the entry; its design page leads to "디자인 마법사",
# where a double click applies the first sample and OK takes it into the
# main window.
wizard() {
  unset QT_QPA_PLATFORM
  "$bin/QuillMark" >"$shots/wizard.log" 2>&1 &
  pid=$!
  fail() { echo "FAIL: $1"; cat "$shots/wizard.log"; kill $pid 2>/dev/null || true; return 1; }
  wid=$(find_window "제품선택") || { fail "no sheet selection dialog"; return 1; }
  sleep 0.5
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
  xdotool key Return
  main=$(find_window "Kestrin Quill Mark 6 [새 디자인.dgn]") || { fail "no new design"; return 1; }
  sleep 0.5
  # The window fills the screen from its top-left corner: "파일(F)", then W.
  xdotool mousemove 28 8 click 1
  sleep 0.7
  xdotool key w
  entry=$(find_window "마법사") || { fail "no wizard entry from the file menu"; return 1; }
  sleep 0.5
  import -window "$entry" "$shots/wizard-entry.png"
  xdotool windowfocus --sync "$entry" 2>/dev/null || true
  xdotool key alt+n
  template=$(find_window "디자인 마법사") || { fail "no template window from the design page"; return 1; }
  sleep 0.5
  xdotool mousemove --window "$template" 100 80 click --repeat 2 --delay 80 1
  sleep 0.8
  import -window "$template" "$shots/wizard-template.png"
  xdotool windowfocus --sync "$template" 2>/dev/null || true
  xdotool key Return
  i=0
  while xdotool search --onlyvisible --name "^디자인 마법사\$" >/dev/null 2>&1 && [ $i -lt 50 ]; do
    sleep 0.1
    i=$((i + 1))
  done
  if xdotool search --onlyvisible --name "^디자인 마법사\$" >/dev/null 2>&1; then
    fail "the template window stayed open after OK"; return 1
  fi
  kill $pid; wait $pid 2>/dev/null || true
  test -s "$shots/wizard-template.png"
  echo "ok: QuillMark runs the wizard to \"디자인 마법사\" and back ($shots/wizard-template.png)"
}
missing
wizard
first_start QuillMark "Kestrin Quill Mark 6 [새 디자인.dgn]" quillmark
first_start QuillNotes "Kestrin Quill Notes [새 디자인.dgm]" quillnotes
check HelpDeck "Quill Mark 6 도우미" helpdeck
check QuillSuite "Kestrin Quill Suite 6" quillsuite
' sh "$bin" "$shots" "$home"
