#!/usr/bin/env bash
# Builds the program's build folder when something is missing or changed, then starts the device
# simulator with the given arguments; its own output (the port first) is all that goes to the
# standard output. Example: bash scripts/sim.sh --link /tmp/kalvaro-port kasa 5 --niefiskalna
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >&2
bash scripts/build_program.sh >&2
exec ./build/kalvaro-sim "$@"
