#!/usr/bin/env bash
# screenshots.sh [FOLDER [WxH]]: plays the game and renews the README's pictures in docs/. With a folder, it writes
# contact sheets there instead: one of every screen, and one for each five levels with three moments of each.
set -euo pipefail
sheets=${1:+$(realpath -m "$1")} size=${2:-540x960}
cd "$(dirname "$0")/.."
root=$PWD

scripts/setup.sh imagemagick
scripts/build.sh release tallyrun-playtest
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
cd "$shots"

play() { "$root/build/tallyrun-playtest" --size "$size" "$@" 2> >(grep -v 'not found in Remote Config' >&2); }

# Three moments of a level: a third and two thirds of the way, and among the glass walls.
play_level() {
    local level=$1 finish
    finish=$(sed -nE 's/.*"finish": ([0-9]+).*/\1/p' "$root/assets/levels/$level"-*.json)
    play <<END
given save.json {"PlayerDataKey": {"levelsPlayed": $((10#$level - 1))}}
autoplay to $((finish / 3))
shot level-$level-a.png
autoplay to $((finish * 2 / 3))
shot level-$level-b.png
autoplay to $((finish + 6))
shot level-$level-c.png
END
}

play "$root/scripts/tour.play"
for level in $(seq -w 20); do play_level "$level"; done

if [ -n "$sheets" ]; then
    mkdir -p "$sheets"
    montage screen-*.png -tile 7x -geometry 270x480\>+4+4 "$sheets/screens.png"
    for first in 1 6 11 16; do
        mapfile -t moments < <(for moment in a b c; do seq -f "level-%02g-$moment.png" "$first" $((first + 4)); done)
        montage "${moments[@]}" -tile 5x -geometry 300x533\>+4+4 "$sheets/levels-$first.png"
    done
else
    mkdir -p "$root/docs"
    montage level-05-a.png level-08-b.png level-13-a.png level-19-c.png -tile x1 -geometry +6+0 -quality 88 "$root/docs/run.jpg"
    montage screen-*-{start,multiply,skins,shop}.png -tile x1 -geometry +6+0 -quality 88 "$root/docs/screens.jpg"
fi
