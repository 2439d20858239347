#!/usr/bin/env bash
# Starts the program and returns its exit code. Under a locale whose decimal separator is not ","
# the program's first start only writes "," to its separator file and ends; then it is started
# once more, so the run ends with the settings window on screen.
# Usage: launch.sh PROGRAM [arguments...]
set -uo pipefail
program=$1
shift

if [ -n "${XDG_CONFIG_HOME:-}" ]; then
  config=$XDG_CONFIG_HOME
elif [ -n "${HOME:-}" ]; then
  config=$HOME/.config
else
  config=.
fi
separator_file=$config/kalvaro/decimal-separator

# The first line of the separator file, without trailing blanks and CR (as the program reads it).
separator() {
  if [ -f "$separator_file" ]; then
    head -n 1 "$separator_file" | sed 's/[\r ]*$//'
  fi
}

before=$(separator)
"$program" "$@"
code=$?
if [ "$code" -eq 0 ] && [ "$before" != "," ] && [ "$(separator)" = "," ]; then
  echo "Kalvaro set \",\" as its decimal separator ($separator_file) and is starting again." >&2
  "$program" "$@"
  code=$?
fi
exit "$code"
