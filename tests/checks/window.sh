#!/usr/bin/env bash
# window.sh GAME: wins the first level with the mouse in the real window, then ends the game by a signal.
# It runs on a display of its own, and its sound goes to a file.
set -euo pipefail
game=$1

if [ -z "${OWN_DISPLAY:-}" ]; then
    OWN_DISPLAY=1 exec xvfb-run --auto-servernum --server-args='-screen 0 800x1000x24' "$0" "$@"
fi

data=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
# With no full-screen ad in the way, nothing here depends on where a button is.
echo '{"noFill": ["appOpen", "interstitial"]}' >"$data/services.json"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$data/sound.raw \
    "$game" --data-dir "$data" --size 360x640 &
pid=$!

await() {
    local text=$1 file=$2
    for _ in $(seq 1200); do
        grep -qsE "$text" "$data/$file" && return
        kill -0 "$pid"
        sleep 0.2
    done
    echo "$file never held $text"
    return 1
}

await Session_Start_To_Main_Menu analytics.jsonl
window=$(xdotool search --name '^Tallyrun$')
xdotool mousemove --window "$window" 180 350 mousedown 1 sleep 0.3 mousemove_relative 2 0 sleep 0.3 mouseup 1
await Level_1_Completed analytics.jsonl
await '"levelsPlayed": ?1' save.json

kill -TERM "$pid"
wait "$pid"
[ "$(tr -d '\0' <"$data/sound.raw" | wc -c)" -gt 100000 ] || { echo "The game was silent." && exit 1; }
