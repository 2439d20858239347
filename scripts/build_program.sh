#!/usr/bin/env bash
# Builds the program and the device simulator in build/, without tests and sanitizers: what
# scripts/run.sh starts (build/kalvaro) and what scripts/sim.sh starts (build/kalvaro-sim).
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVARO_TESTS=OFF -DKALVARO_BENCH=OFF
