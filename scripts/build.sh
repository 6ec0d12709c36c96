#!/usr/bin/env bash
# Configures once and builds incrementally into build/ (or $BREX_BUILD_DIR). At most two builds
# run at once on this machine: a third waits for a free slot.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${BREX_BUILD_DIR:-$top/build}"

lockdir="${TMPDIR:-/tmp}"
exec 9>"$lockdir/brex-build-slot-1"
if ! flock -n 9; then
    exec 9>"$lockdir/brex-build-slot-2"
    flock 9
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    launcher=()
    # A compiler cache makes a rebuild after a branch switch cheap where one is installed.
    if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
# Paths below the checkout's parent are hashed relative, so checkouts side by side share the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(dirname "$top")}" CCACHE_NOHASHDIR=1
cmake --build "$build" -j"$(nproc)" "$@"
