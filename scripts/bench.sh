#!/usr/bin/env bash
# bench.sh [--against REV [--rounds N]] [FLAGS...]: builds the optimised game, and prints how fast and how large
# it is with Mesa's software driver. The flags go to build/tallyrun-bench.
#
# With --against, it also builds the revision REV in a folder of its own under build/against/, runs the two by
# turns, N rounds (3), the first to run changing each round, and prints each figure of this build as a share of
# REV's: the median over the rounds of the two figures of a round. The still screens are measured on REV's
# game by this build's benchmark, since REV's may measure other screens or none. Run it under `taskset -c 0-7`
# or `taskset -c 0-1` to choose the cores.
set -euo pipefail
cd "$(dirname "$0")/.."

against=
rounds=3
flags=()
while (($#)); do
    case $1 in
        --against) against=$2 && shift 2 ;;
        --rounds) rounds=$2 && shift 2 ;;
        *) flags+=("$1") && shift ;;
    esac
done

scripts/build.sh release tallyrun-bench >&2
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
bench() {
    xvfb-run -a -s "-screen 0 1280x1024x24" "$@" "${flags[@]}"
}
if [[ -z $against ]]; then
    bench build/tallyrun-bench
    exit
fi

revision=$(git rev-parse --short "$against^{commit}")
other=build/against/$revision
if [[ ! -x $other/build/tallyrun-bench || ! -x $other/build/tallyrun ]]; then
    rm -rf "$other" && mkdir -p "$other"
    git archive "$revision" | tar -x -C "$other"
    "$other/scripts/build.sh" release tallyrun-bench >&2
fi

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for ((round = 1; round <= rounds; ++round)); do
    order=(this that)
    ((round % 2)) || order=(that this)
    for side in "${order[@]}"; do
        echo "Round $round of $rounds: $([[ $side == this ]] && echo this build || echo "$revision")" >&2
        if [[ $side == this ]]; then
            bench build/tallyrun-bench
        else
            bench "$other/build/tallyrun-bench"
            bench build/tallyrun-bench --game "$other/build/tallyrun" --still-only
        fi | tee "$results/$side.$round" >&2
    done
done

# A row ends in its value and unit, and then perhaps its target and whether it was met. Counts in a row's name,
# such as how many frames were measured, change from run to run.
awk -v rounds="$rounds" -v revision="$revision" '
    function median(list, count,    i, j, t) {
        for (i = 2; i <= count; ++i)
            for (j = i; j > 1 && list[j - 1] > list[j]; --j) { t = list[j]; list[j] = list[j - 1]; list[j - 1] = t }
        return count % 2 ? list[(count + 1) / 2] : (list[count / 2] + list[count / 2 + 1]) / 2
    }
    FNR == 1 { side = FILENAME ~ /\/this\./ ? "this" : "that"; round = FILENAME; sub(/.*\./, "", round) }
    /^Level / { next }
    {
        n = split($0, word, " ")
        if (word[n] == "met" || word[n] == "MISSED") n -= 2
        if (n < 2) next
        last = word[n] ~ /^-?[0-9.]+$/ ? n : n - 1
        if (word[last] !~ /^-?[0-9.]+$/) next
        name = word[1]
        for (i = 2; i < last; ++i) name = name " " word[i]
        gsub(/[0-9]+/, "N", name)
        if (!(name in order)) { order[name] = ++rows; names[rows] = name; units[name] = last < n ? word[n] : "" }
        value[name, side, round] = word[last]
    }
    END {
        printf "\n%-64s%12s%12s%8s\n", "median over " rounds " rounds", "this build", revision, "share"
        for (r = 1; r <= rows; ++r) {
            name = names[r]; count = 0; split("", mine); split("", theirs); split("", shares)
            for (round = 1; round <= rounds; ++round) {
                if (!((name, "this", round) in value) || !((name, "that", round) in value)) continue
                mine[++count] = value[name, "this", round]; theirs[count] = value[name, "that", round]
                shares[count] = theirs[count] != 0 ? mine[count] / theirs[count] : ""
            }
            if (count == 0) continue
            share = theirs[1] != 0 ? sprintf("%8.2f", median(shares, count)) : ""
            printf "%-64s%9.4g %-3s%9.4g %-3s%s\n", name, median(mine, count), units[name],
                   median(theirs, count), units[name], share
        }
    }' "$results"/this.* "$results"/that.*
