# Sourced by ./brantor and ./test: makes sure the build tools are there,
# installing the missing Debian packages when run as root, and builds the
# program as the user gets it.
ensure_packages() {
  local missing=()
  local pkg probe
  for pair in "$@"; do
    pkg="${pair%%:*}"
    probe="${pair#*:}"
    if [[ "$probe" == /* ]]; then
      [[ -e "$probe" ]] || missing+=("$pkg")
    else
      command -v "$probe" >/dev/null 2>&1 || missing+=("$pkg")
    fi
  done
  ((${#missing[@]} == 0)) && return 0
  if [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing ${missing[*]} ..." >&2
    local log
    log="$(mktemp)"
    if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$log"
      echo "Could not install: ${missing[*]}" >&2
      return 1
    fi
    rm -f "$log"
    return 0
  fi
  echo "Please install these packages first: ${missing[*]}" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  return 1
}

BUILD_PACKAGES=(cmake:cmake ninja-build:ninja g++:g++ libutf8proc-dev:/usr/include/utf8proc.h)
TEST_PACKAGES=(libgtest-dev:/usr/include/gtest/gtest.h tmux:tmux)

# Builds the program and its help files (configuring the folder on first use)
# with the user's preset, which needs only BUILD_PACKAGES, and quietly: the
# compiler's output is shown only when the build fails. Extra arguments go to
# the configure step.
build_program() {
  local source="$1" build="$2"
  shift 2
  local log status=0
  log="$(mktemp)"
  if [[ ! -f "$build/build.ninja" ]]; then
    cmake --preset user -S "$source" -B "$build" "$@" >"$log" 2>&1 || status=$?
  fi
  if ((status == 0)); then
    cmake --build "$build" --target brantor league_data >"$log" 2>&1 || status=$?
  fi
  ((status == 0)) || cat "$log" >&2
  rm -f "$log"
  return "$status"
}
