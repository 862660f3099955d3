#!/usr/bin/env bash
# setup.sh [PACKAGE...]: installs whatever is missing of packages.txt and of those.
# Where there is no apt, it lists what is needed.
set -euo pipefail
cd "$(dirname "$0")"

mapfile -t packages < <(grep -Ev '^(#|$)' packages.txt)
packages+=("$@")

if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed. Tallyrun needs the equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing ${missing[*]}" >&2
as_root=()
[ "$(id -u)" = 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
