#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVARO_TESTS=OFF -DKALVARO_BENCH=OFF
exec bash scripts/launch.sh ./build/kalvaro "$@"
