#!/usr/bin/env bash
# Formats every C++ file in place. With --check it changes nothing, and fails if any file would change.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --check ]; then mode=(--dry-run --Werror); else mode=(-i); fi
find src tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format "${mode[@]}"
