#!/usr/bin/env bash
# Builds the optimised game, and prints how fast and how large it is with Mesa's software driver.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh release tallyrun-bench >&2
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
exec xvfb-run -a -s "-screen 0 1280x1024x24" build/tallyrun-bench "$@"
