#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the application need, and any packages
# named as arguments (the sanitized build adds its compiler); quiet and quick when everything is
# already there.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    qt6-base-dev qtkeychain-qt6-dev libgl-dev libqt6svg6 qt6-translations-l10n
    libsqlite3-dev sqlite3 libpq-dev
    libarchive-dev zlib1g-dev libcurl4-openssl-dev libssl-dev python3-pyftpdlib
    postgresql postgresql-contrib
    libgtest-dev googletest
    xvfb xauth fonts-dejavu-core
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
