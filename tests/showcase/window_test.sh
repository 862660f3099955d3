#!/bin/bash
# Works the showcase in a real window. Usage: xvfb-run -a window_test.sh PROGRAM
set -u
program=$1
log=$(mktemp)
pid=
trap '[ -n "$pid" ] && kill -KILL $pid; rm -f "$log"' EXIT
export SDL_AUDIODRIVER=dummy
set -m  # Without job control, a background program would ignore SIGINT.

fail() {
    echo "FAILED: $1"
    cat "$log"
    exit 1
}

start() {
    "$program" >"$log" 2>&1 &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Showcase$') || fail "no window opened"
}

# Clicks at a point of the window until the button has answered once more.
press_button() {
    local before=$(grep -c "Dropped shards" "$log")
    for _ in $(seq 100); do
        xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.2
        [ "$(grep -c "Dropped shards" "$log")" -gt "$before" ] && return
    done
    fail "the button at $1, $2 does not answer"
}

ends_cleanly_on() {
    kill -"$1" $pid
    wait $pid || fail "SIG$1 ended it with status $?"
    pid=
}

start
press_button 270 864
xdotool windowsize --sync "$window" 800 400
press_button 400 360
ends_cleanly_on TERM

start
ends_cleanly_on INT

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program" >"$log" 2>&1 && fail "it ran with no display"
[ "$(wc -l <"$log")" = 1 ] && grep -q "no display" "$log" || fail "no display did not give one clear line"
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987 "$program" >"$log" 2>&1 && fail "it ran on a display that is not there"
grep -q "nothing answers at DISPLAY=:987" "$log" || fail "a display that does not answer was not named"
