#!/usr/bin/env bash
# Installs what Kalvaro needs to build and test on Debian 12, when it is missing.
# Idempotent: a package already present is not touched. Runs as root or through sudo.
#
#   setup.sh                  what the build and the test run need
#   setup.sh --desktop-check  also a virtual X display with a window manager and the tools that
#                             drive it, for scripts/desktop_check.sh (never needed by the tests)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libboost-regex-dev
  libgtest-dev libgmock-dev googletest
  libbenchmark-dev
  libqt6svg6 fonts-dejavu-core
  qt6-translations-l10n
)

for option in "$@"; do
  case $option in
    --desktop-check) packages+=(xvfb xauth openbox xdotool x11-utils python3-xlib libxcb-cursor0
                                tesseract-ocr tesseract-ocr-pol python3-pil) ;;
    *) echo "setup.sh: unknown option $option" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
