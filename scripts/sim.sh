#!/usr/bin/env bash
# Builds the program's build folder when something is missing or changed, then starts the device
# simulator with the given arguments; its own output (the port first) is all that goes to the
# standard output. Example: bash scripts/sim.sh --link "${XDG_RUNTIME_DIR:-$HOME}/kalvaro-port" kasa 5
# --help (or -h) builds nothing: it prints the simulator's help when build/ holds the simulator.
set -euo pipefail
cd "$(dirname "$0")/.."
for argument in "$@"; do
  if [ "$argument" = "--help" ] || [ "$argument" = "-h" ]; then
    if [ -x ./build/kalvaro-sim ]; then exec ./build/kalvaro-sim --help; fi
    cat <<'HELP'
usage: bash scripts/sim.sh [--link PATH] [--model NAME] [--firmware VERSION] [--niefiskalna]
                           [--rekordy] [--milcz-po N] velmira | korvan | kasa 1..7

Builds build/ when needed and starts build/kalvaro-sim, which plays one device on a
pseudo-terminal. The simulator is not built yet, so its full help (every option and the printer
models of --model) is not at hand: any start without --help builds it, and so does
bash scripts/build_program.sh; then bash scripts/sim.sh --help prints it.
HELP
    exit 0
  fi
done
bash scripts/setup.sh >&2
bash scripts/build_program.sh >&2
exec ./build/kalvaro-sim "$@"
