#!/usr/bin/env bash
# The client as a program: its options, and a clean end on a signal at any stage. Takes the folder of the programs.
set -euo pipefail
bin=$1
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT

fail() {
  echo "$1" >&2
  cat "$folder/log" >&2
  exit 1
}

# wait_for TEXT FILE
wait_for() {
  for _ in $(seq 1200); do
    if grep -q "$1" "$2"; then return; fi
    sleep 0.1
  done
  fail "Never saw \"$1\""
}

# quits SIGNAL TEXT: the client ends with status 0 on the signal, sent once it has logged the text.
quits() {
  : >"$folder/log"
  "$bin/velmora" --headless --data-dir "$folder" --api "$api" --content "$api/content/" 2>"$folder/log" &
  wait_for "$2" "$folder/log"
  kill "-$1" $!
  SECONDS=0
  wait $! || fail "Status $? after $1"
  ((SECONDS < 5)) || fail "It took $SECONDS s to end after $1"
}

touch "$folder/log" "$folder/server"
[[ $("$bin/velmora" --version) == Velmora* ]] || fail "No version"
for options in "--size 1280" "--device toaster" "--api http://example.org"; do
  # shellcheck disable=SC2086
  [[ $(timeout 20 "$bin/velmora" --headless --data-dir "$folder" $options 2>&1) == *--help* ]] || fail "Accepted $options"
done

"$bin/velmora-server" >"$folder/server" 2>/dev/null &
server=$!
wait_for http "$folder/server"
api=$(head -n 1 "$folder/server")
quits INT LoadPlayer3
if grep -q "$(cat "$folder/device-id")" "$folder/log"; then fail "The device id is in the log"; fi

# A server that takes the connection and never answers.
kill -STOP "$server"
quits TERM attribution_obtaining_result
kill -CONT "$server"
