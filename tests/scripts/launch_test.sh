#!/usr/bin/env bash
# The launcher starts the program a second time only after a first start that wrote "," as the
# decimal separator, at most once, and never after a normal quit. A fake program stands in for
# Kalvaro: it records each start and does what the case tells it.
# Usage: launch_test.sh PATH/TO/launch.sh
set -uo pipefail
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fake=$work/fake-kalvaro
cat >"$fake" <<'FAKE'
#!/usr/bin/env bash
# Each line of $FAKE_PLAN is one start: "write CODE" writes "," then ends with CODE,
# "quit CODE" ends with CODE, "fail" cannot write and ends with 0.
echo "$*" >>"$FAKE_LOG"
n=$(wc -l <"$FAKE_LOG")
step=$(sed -n "${n}p" "$FAKE_PLAN")
file=$XDG_CONFIG_HOME/kalvaro/decimal-separator
case $step in
  write\ *) mkdir -p "$(dirname "$file")"; printf ',\n' >"$file"; exit "${step#write }" ;;
  quit\ *) exit "${step#quit }" ;;
  fail) echo "cannot write $file" >&2; exit 0 ;;
esac
exit 99
FAKE
chmod +x "$fake"

# case NAME "SEPARATOR BEFORE or -" "PLAN (steps separated by ;)" EXPECTED_STARTS EXPECTED_CODE
check() {
  local name=$1 before=$2 plan=$3 starts=$4 code=$5
  local home=$work/$name
  mkdir -p "$home/config"
  if [ "$before" != "-" ]; then
    mkdir -p "$home/config/kalvaro"
    printf '%s\n' "$before" >"$home/config/kalvaro/decimal-separator"
  fi
  tr ';' '\n' <<<"$plan" >"$home/plan"
  : >"$home/log"
  XDG_CONFIG_HOME=$home/config FAKE_PLAN=$home/plan FAKE_LOG=$home/log \
    bash "$launcher" "$fake" --arg "two words" 2>"$home/stderr"
  local got=$?
  local got_starts
  got_starts=$(wc -l <"$home/log")
  if [ "$got_starts" -ne "$starts" ] || [ "$got" -ne "$code" ]; then
    echo "FAIL $name: $got_starts starts (expected $starts), exit $got (expected $code)"
    failures=$((failures + 1))
  fi
  # Every start gets the arguments as they were given.
  if [ "$got_starts" -gt 0 ] && grep -vqx -- '--arg two words' "$home/log"; then
    echo "FAIL $name: arguments changed: $(cat "$home/log")"
    failures=$((failures + 1))
  fi
  # A second start is announced in one line.
  local lines
  lines=$(grep -c 'starting again' "$home/stderr")
  if [ "$lines" -ne $((starts > 1 ? 1 : 0)) ]; then
    echo "FAIL $name: $lines announcements of a second start"
    failures=$((failures + 1))
  fi
}

check first-start-writes-the-separator - "write 0;quit 0" 2 0
check a-point-was-set-before . "write 0;quit 3" 2 3
check normal-quit "," "quit 0" 1 0
check normal-quit-under-a-comma-locale - "quit 0" 1 0
check failed-program "." "quit 1" 1 1
check wrote-then-crashed - "write 134" 1 134
check at-most-once - "write 0;write 0;quit 0" 2 0
check write-failed - "fail;quit 0" 1 0

if [ "$failures" -ne 0 ]; then
  echo "$failures failures"
  exit 1
fi
echo "all launcher cases passed"
