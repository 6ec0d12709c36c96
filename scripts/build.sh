#!/usr/bin/env bash
# Configures once and builds incrementally into build/.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${BREX_BUILD_DIR:-$top/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j"$(nproc)" "$@"
