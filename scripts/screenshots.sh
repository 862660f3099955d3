#!/usr/bin/env bash
# screenshots.sh [FOLDER [WxH]]: plays the game and renews the README's pictures in docs/. With a folder, it writes
# contact sheets there instead: one of every screen, and one for each five levels with three moments of each.
set -euo pipefail
sheets=${1:+$(realpath -m "$1")} size=${2:-540x960}
cd "$(dirname "$0")/.."
root=$PWD

scripts/setup.sh
scripts/build.sh release tallyrun-playtest
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
cd "$shots"

play() { "$root/build/tallyrun-playtest" --size "$size" "$@" 2> >(grep -v 'not found in Remote Config' >&2); }

# Three moments of a level: a third and two thirds of the way, and among the glass walls. Each is played from the
# start in one go, since a run that is left off and taken up again can meet a moving hazard at a bad moment.
play_level() {
    local level=$1 finish
    finish=$(sed -nE 's/.*"finish": ([0-9]+).*/\1/p' "$root/assets/levels/$level"-*.json)
    for moment in "a $((finish / 3))" "b $((finish * 2 / 3))" "c $((finish + 6))"; do
        set -- $moment
        play <<END
given save.json {"PlayerDataKey": {"levelsPlayed": $((10#$level - 1))}}
autoplay to $2
shot level-$level-$1.png
END
    done
}

play "$root/scripts/tour.play"
for level in $(seq -w 20); do play_level "$level"; done

if [ -n "$sheets" ]; then
    mkdir -p "$sheets"
    # A cell takes the window's shape.
    read -r width height <<<"${size/x/ }"
    screen_cell=270x480 level_cell=300x533
    if ((width > height)); then screen_cell=480x270 level_cell=533x300; fi
    montage screen-*.png -tile 7x -geometry "$screen_cell>+4+4" "$sheets/screens.png"
    for first in 1 6 11 16; do
        mapfile -t moments < <(for moment in a b c; do seq -f "level-%02g-$moment.png" "$first" $((first + 4)); done)
        montage "${moments[@]}" -tile 5x -geometry "$level_cell>+4+4" "$sheets/levels-$first.png"
    done
else
    mkdir -p "$root/docs"
    montage level-05-a.png level-08-b.png level-13-a.png level-19-c.png -tile x1 -geometry +6+0 -quality 88 "$root/docs/run.jpg"
    montage screen-*-{start,multiply,skins,shop}.png -tile x1 -geometry +6+0 -quality 88 "$root/docs/screens.jpg"
fi
