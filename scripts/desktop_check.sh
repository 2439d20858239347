#!/usr/bin/env bash
# Checks the program on a real X display with a window manager, which the headless tests cannot
# show: each drop-down list of the settings window opens at its field (also after the window
# manager activated the window, and near the screen's right edge), the hourglass cursor shows
# while detection waits for a silent device, Qt's own texts are Polish (read by tesseract), the
# closed port field shows the end of a long path, the message window has no scroll bar, a tick
# and the KORVAN window's selected code page stand out from their boxes, and a main window shown
# again opens where it opened first. Then, on the device simulator, one dialog of each device
# family (register goods programming, VELMIRA and KORVAN header): a tick stands out from its box,
# and the file dialog's Cancel reads "Anuluj"; and the register goods programming dialog opened
# from the menu on models 5 (by Return on the item) and 1 (by a click): Enter in its "NUMER
# REKORDU" sends nothing, opens nothing and leaves the focus there. Not part of the test run;
# takes about five minutes.
#
#   bash scripts/desktop_check.sh [--keep-pictures DIR]
#
# Installs Xvfb, openbox and the tools that drive them (scripts/setup.sh --desktop-check), builds
# the program and the simulator in build-desktop/, starts a display of its own and prints one line
# per check.
set -euo pipefail
cd "$(dirname "$0")/.."
pictures=""
if [ "${1:-}" = "--keep-pictures" ]; then pictures=$(realpath -m "${2:?folder}"); fi

bash scripts/setup.sh --desktop-check
# The program alone: the tests are not needed here.
cmake -S . -B build-desktop -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALVARO_BENCH=OFF \
  $(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) >/dev/null
CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true cmake --build build-desktop --target kalvaro kalvaro-sim >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of the server's own choosing.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

/usr/bin/python3 scripts/desktop_check.py --program build-desktop/kalvaro --sim build-desktop/kalvaro-sim --work "$work" ${pictures:+--pictures "$pictures"}
