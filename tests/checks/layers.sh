#!/usr/bin/env bash
# The linker holds the order of the layers for what is compiled; this holds it for headers too, and keeps
# third-party headers out of the game's rules.
set -euo pipefail
cd "$(dirname "$0")/../../src"

order=(engine services core ads catalogue gameplay kit skins screens content app)
declare -A rank
for i in "${!order[@]}"; do rank[${order[i]}]=$i; done

# Sets `found` to the place of the layer that holds this path.
find_rank() {
    local folder=${1%/*}
    while [[ -z ${rank[$folder]:-} && $folder == */* ]]; do folder=${folder%/*}; done
    found=${rank[$folder]}
}

status=0
while IFS=: read -r file line; do
    header=${line#*\"}
    find_rank "$file" && own=$found
    find_rank "${header%\"*}"
    if ((found > own)); then
        echo "$file includes a later layer: $line"
        status=1
    fi
done < <(grep -r '^#include "' -- *)

if grep -rE '^#include <.*\.(h|hpp)>' core ads catalogue gameplay kit screens skins; then
    echo "The rules include a header that is not the standard library's."
    status=1
fi
exit $status
