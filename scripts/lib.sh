# shellcheck shell=bash
# Sourced by the scripts: a step of work said in one line, with the tools' own output shown only
# when the step fails.

# quietly TEXT COMMAND [ARGUMENT...]: says "TEXT ...", runs the command on no input with its output
# kept aside, and ends the line with "done"; when the command fails, shows everything it wrote and
# returns its status.
quietly() {
  local text=$1 log status=0
  shift
  log=$(mktemp)
  printf '%s ... ' "$text"
  "$@" </dev/null >"$log" 2>&1 || status=$?
  if ((status == 0)); then
    echo "done"
  else
    echo "failed (exit status $status):"
    cat "$log" >&2
  fi
  rm -f "$log"
  return "$status"
}

# How many compilations run at once: CMake's own CMAKE_BUILD_PARALLEL_LEVEL when it is set, else
# one a core.
build_jobs() { echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"; }
