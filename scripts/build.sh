#!/usr/bin/env bash
# Configures and builds one build folder. Usage: build.sh <folder> [cmake options...]
# The build runs as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says when it is set, else one per core.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
launcher=()
if command -v ccache >/dev/null 2>&1; then
  # Paths below the source folder are hashed relative to it, so checkouts in other folders
  # share the compiler cache.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
  cmake --build "$dir"  # CMake takes the job count from CMAKE_BUILD_PARALLEL_LEVEL
else
  cmake --build "$dir" -j "$(nproc)"
fi
