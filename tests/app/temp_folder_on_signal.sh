#!/bin/sh
# Starts QuillMark ten times on a virtual display and ends each copy with
# SIGTERM once its temporary folder is there: each must end cleanly and take
# its folder with it, so the Temp folder holds no copy's folder afterwards.
# Usage: temp_folder_on_signal.sh <folder of the programs>
set -eu
bin=$1
if [ ! -f "$bin/Kestrin.mdb" ]; then
  echo "FAIL: no catalogue beside QuillMark in $bin (build shipped_databases)"
  exit 1
fi

# The programs write settings and desktop files: keep them out of the
# user's own home. QuillMark runs from a copy there, so that its base folder,
# and the Temp folder in it, are the test's own.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
mkdir -p "$home/quill"
cp "$bin/QuillMark" "$bin/Kestrin.mdb" "$home/quill/"

sh "$(dirname "$0")/../support/own_display.sh" sh -eu -c '
base=$1
temp=$base/Temp
# The folders of the copies in Temp, one a line.
copies() {
  find "$temp" -mindepth 1 -maxdepth 1 -name "QuillMark-*" 2>/dev/null || true
}
# Waits up to 15 seconds for the command to succeed.
wait_for() {
  i=0
  while [ $i -lt 150 ]; do
    if "$@"; then return 0; fi
    sleep 0.1
    i=$((i + 1))
  done
  return 1
}
has_copy() { [ -n "$(copies)" ]; }
run=1
while [ $run -le 10 ]; do
  unset QT_QPA_PLATFORM
  "$base/QuillMark" >"$base/run$run.log" 2>&1 &
  pid=$!
  if ! wait_for has_copy; then
    echo "FAIL: run $run: no temporary folder appeared in $temp"; cat "$base/run$run.log"
    kill -KILL $pid 2>/dev/null || true
    exit 1
  fi
  # Every other run the signal comes later, with the sheet dialog up.
  if [ $((run % 2)) -eq 0 ]; then sleep 1; fi
  kill -TERM $pid
  # A copy that does not end within 15 seconds is killed.
  (sleep 15; kill -KILL $pid) >/dev/null 2>&1 &
  watchdog=$!
  status=0
  wait $pid || status=$?
  kill $watchdog 2>/dev/null || true
  if [ $status -ne 143 ]; then
    echo "FAIL: run $run: QuillMark ended with $status, not as SIGTERM asks"; cat "$base/run$run.log"
    exit 1
  fi
  left=$(copies)
  if [ -n "$left" ]; then
    echo "FAIL: run $run left behind: $left"; cat "$base/run$run.log"
    exit 1
  fi
  echo "ok: run $run ended and left no temporary folder"
  run=$((run + 1))
done
' sh "$home/quill"
