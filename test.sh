#!/usr/bin/env bash
# test.sh [PRESET [CTEST FLAGS...]]: installs what is missing, builds, and runs every test.
# It needs no display and no sound card. The presets are release (the default), dev, asan and tsan.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/build.sh "$preset"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "${@:2}"
