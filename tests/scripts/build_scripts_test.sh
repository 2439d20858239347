#!/usr/bin/env bash
# What the build scripts do before they build, with fakes in place of CMake and the build:
#   build-jobs  build.sh builds with CMAKE_BUILD_PARALLEL_LEVEL's job count when it is set (no -j
#               of its own), else one job per core;
#   sim-help    sim.sh --help (or -h) installs and builds nothing: it prints the built simulator's
#               help, or the script's own usage when the simulator is not built.
# Usage: build_scripts_test.sh CASE PATH/TO/scripts
set -uo pipefail
case_name=$1
scripts=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/scripts" "$work/bin"
failures=0
fail() {
  echo "FAIL $case_name: $*"
  failures=$((failures + 1))
}

case $case_name in
  build-jobs)
    cp "$scripts/build.sh" "$work/repo/scripts/"
    cat >"$work/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >>"$FAKE_LOG"
FAKE
    chmod +x "$work/bin/cmake"
    # level: the variable's value ("-" unset); expected: the --build line the fake must see.
    for row in "3|--build out" "-|--build out -j $(nproc)" "|--build out -j $(nproc)"; do
      level=${row%%|*} expected=${row#*|}
      : >"$work/log"
      if [ "$level" = "-" ]; then
        env -u CMAKE_BUILD_PARALLEL_LEVEL PATH="$work/bin:$PATH" FAKE_LOG="$work/log" bash "$work/repo/scripts/build.sh" out
      else
        CMAKE_BUILD_PARALLEL_LEVEL=$level PATH="$work/bin:$PATH" FAKE_LOG="$work/log" bash "$work/repo/scripts/build.sh" out
      fi
      got=$(grep -- '^--build' "$work/log")
      [ "$got" = "$expected" ] || fail "CMAKE_BUILD_PARALLEL_LEVEL=$level: cmake $got (expected cmake $expected)"
    done
    ;;
  sim-help)
    cp "$scripts/sim.sh" "$work/repo/scripts/"
    for s in setup.sh build_program.sh; do
      printf '#!/usr/bin/env bash\necho %s >>"%s"\n' "$s" "$work/called" >"$work/repo/scripts/$s"
    done
    for option in --help -h; do
      out=$(bash "$work/repo/scripts/sim.sh" kasa 5 "$option" 2>&1) || fail "$option: exit $?"
      grep -q '^usage: bash scripts/sim.sh' <<<"$out" || fail "$option: no usage printed: $out"
    done
    mkdir -p "$work/repo/build"
    printf '#!/usr/bin/env bash\necho "simulator $*"\n' >"$work/repo/build/kalvaro-sim"
    chmod +x "$work/repo/build/kalvaro-sim"
    out=$(bash "$work/repo/scripts/sim.sh" --help 2>&1)
    [ "$out" = "simulator --help" ] || fail "a built simulator's help not printed: $out"
    [ ! -e "$work/called" ] || fail "ran $(tr '\n' ' ' <"$work/called")"
    ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "$case_name passed"
