# shellcheck shell=bash
# Sourced by scripts/bench*: the packages, the benchmark build, a private X server and the paint
# timer that the window benchmarks run the programs under.

bench_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=lib.sh
source "$bench_root/scripts/lib.sh"
bench_build=$bench_root/build-bench
bench_clang_build=$bench_root/build-bench-clang

# What the script is doing, on standard error, so that the figures on standard output stay apart.
bench_say() { echo "$(basename "$0"): $*" >&2; }

# The load averages over 1, 5 and 15 minutes: the figures of a busy machine are noisier.
bench_load() { cut -d' ' -f1-3 /proc/loadavg; }

# Configures and builds the bench preset (no tests) into DIRECTORY, with the extra cmake arguments.
# Its steps' lines go to standard error with the script's other progress.
bench_build_preset() {
  local directory=$1 name=${1#"$bench_root"/}
  shift
  if ! (cd "$bench_root" &&
    quietly "Configuring the bench preset into $name/" cmake --preset bench -B "$directory" "$@" &&
    quietly "Building $name/" cmake --build "$directory" -j "$(build_jobs)") >&2; then
    echo "bench: the bench preset did not build into $directory" >&2
    exit 1
  fi
}

# Installs what the benchmarks need, with the further packages given, and builds the bench preset
# with the default compiler (g++), once for scripts/bench and the scripts it runs.
# shellcheck disable=SC2120  # the further packages are optional
bench_prepare() {
  [[ -n ${BENCH_PREPARED:-} ]] && return 0
  "$bench_root/scripts/install-packages" build-essential cmake libbenchmark-dev freeglut3-dev \
    libgl-dev libgl1-mesa-dri libx11-dev xvfb xdotool "$@"
  bench_build_preset "$bench_build"
  export BENCH_PREPARED=1
}

# The same preset built with clang++ into build-bench-clang/, for the benchmarks through a no-op GL;
# clang comes with `bench_prepare clang`.
bench_prepare_clang() {
  bench_build_preset "$bench_clang_build" -DCMAKE_CXX_COMPILER=clang++
}

# Starts Xvfb on a display it picks itself and points DISPLAY at it; stopped when the script ends.
bench_start_x() {
  bench_tmp=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1024x1024x24 -nolisten tcp 3>"$bench_tmp/display" \
    2>"$bench_tmp/xvfb.log" &
  bench_xvfb=$!
  trap bench_stop_x EXIT
  local tries
  for ((tries = 0; tries < 100; ++tries)); do
    [[ -s $bench_tmp/display ]] && break
    sleep 0.1
  done
  if [[ ! -s $bench_tmp/display ]]; then
    cat "$bench_tmp/xvfb.log" >&2
    echo "bench: Xvfb did not start" >&2
    exit 1
  fi
  DISPLAY=:$(head -n 1 "$bench_tmp/display")
  export DISPLAY
}

bench_stop_x() {
  kill "$bench_xvfb" 2>/dev/null || true
  wait "$bench_xvfb" 2>/dev/null || true
  rm -rf "$bench_tmp"
}

# Waits (at most a minute) until FILE has at least COUNT lines.
bench_wait_lines() {
  local file=$1 count=$2 tries
  for ((tries = 0; tries < 3000; ++tries)); do
    [[ -f $file ]] && (($(wc -l <"$file") >= count)) && return 0
    sleep 0.02
  done
  return 1
}

# bench_paints FILE REPAINTS PROGRAM [ARGUMENTS...]: runs the program under the paint timer, waits
# for its first paint, resizes its window REPAINTS times, waiting for a paint after each, and ends
# it. FILE gets one line a paint: seconds from glClear to the end of the drawing, and VmHWM in kB.
bench_paints() {
  local file=$1 repaints=$2
  shift 2
  rm -f "$file"
  VEMRA_PAINT_TIMES=$file LD_PRELOAD=$bench_build/lib/libpaint_timer.so "$@" >/dev/null 2>&1 &
  local pid=$! window size painted repaint
  bench_wait_lines "$file" 1 || bench_fail "$pid" "$* did not paint"
  if ((repaints > 0)); then
    window=$(timeout 30 xdotool search --sync --name '^Hello World$' | head -n 1) || true
    [[ -n $window ]] || bench_fail "$pid" "no window of $* to resize"
    for ((repaint = 0; repaint < repaints; ++repaint)); do
      painted=$(wc -l <"$file")
      size=$((repaint % 2 == 0 ? 700 : 800))
      xdotool windowsize "$window" "$size" "$size" || bench_fail "$pid" "$* could not be resized"
      bench_wait_lines "$file" $((painted + 1)) || bench_fail "$pid" "$* did not repaint"
    done
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  # The server drops a window a moment after its program has gone; the next run's search by title
  # must not find this one.
  local tries
  for ((tries = 0; tries < 250; ++tries)); do
    xdotool search --name '^Hello World$' >/dev/null 2>&1 || return 0
    sleep 0.02
  done
  bench_fail "" "the window of $* stayed after its program ended"
}

# bench_fail PID MESSAGE: ends the program under measurement, if any, and the script, saying why.
bench_fail() {
  if [[ -n $1 ]]; then kill "$1" 2>/dev/null || true; fi
  echo "bench: $2" >&2
  exit 1
}

# The Q quantile (0.5: the median) of the numbers on standard input, one a line, interpolated
# between the two nearest.
bench_quantile() {
  sort -g | awk -v q="$1" '{ v[NR] = $1 } END { if (NR == 0) exit 1
    p = 1 + (NR - 1) * q; i = int(p); print (i < NR ? v[i] + (p - i) * (v[i + 1] - v[i]) : v[NR]) }'
}

bench_median() { bench_quantile 0.5; }

# bench_judge WHAT VALUE TARGET [UNIT]: prints "WHAT: VALUE (target <= TARGET), met" or "missed",
# and fails when VALUE is missing or above TARGET.
bench_judge() {
  local what=$1 value=$2 target=$3 unit=${4:-}
  if awk -v v="$value" -v t="$target" 'BEGIN { exit !(v != "" && v + 0 <= t + 0) }'; then
    echo "$what: $value$unit (target <= $target$unit), met"
  else
    echo "$what: ${value:-missing}$unit (target <= $target$unit), missed"
    return 1
  fi
}
