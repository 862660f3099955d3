#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game with the given flags.
set -euo pipefail
root=$(dirname "$0")

"$root/scripts/build.sh" release tallyrun tallyrun-playtest tallyrun-author
exec "$root/build/tallyrun" "$@"
