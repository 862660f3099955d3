#!/usr/bin/env bash
# soak.sh [SEEDS [MINUTES [PRESET]]]: plays at random for that many simulated minutes on each seed, under the address and
# undefined-behaviour sanitizers unless another preset is named. Each seed starts from other progress.
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-16} minutes=${2:-30} preset=${3:-asan}

scripts/build.sh "$preset" tallyrun-playtest
folder=build-$preset
[ "$preset" != release ] || folder=build

soak() {
    local seed=$1 rates=(60 30 144 20) output
    output=$("$folder/tallyrun-playtest" --seed "$seed" --fps "${rates[seed % 4]}" 2>&1 <<END
given save.json {"PlayerDataKey": {"levelsPlayed": $((seed * 7 % 23))}, "CashInHandKey": {"value": $((seed % 3 * 4000))}}
monkey $((minutes * 60))
END
    ) && echo "seed $seed passed" && return
    echo "seed $seed failed: $(tail -n 30 <<<"$output")"
    return 1
}
export -f soak
export folder minutes
seq "$seeds" | xargs -P "$(nproc)" -I {} bash -c 'soak {}'
