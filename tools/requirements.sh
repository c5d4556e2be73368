# Sourced by ./brantor and ./test: makes sure the build tools are there,
# installing the missing Debian packages when run as root, and builds the
# program as the user gets it.

# Each argument is PACKAGE:PROBE, the probe a command or (starting with /) a
# path; PACKAGE:PROBE? is a package the run can go without (the tests that
# need it are skipped): one that cannot be installed is said in one line and
# the run goes on.
ensure_packages() {
  local missing=() optional=()
  local pair pkg probe
  for pair in "$@"; do
    pkg="${pair%%:*}"
    probe="${pair#*:}"
    local wanted=required
    if [[ "$probe" == *\? ]]; then
      probe="${probe%\?}"
      wanted=optional
    fi
    if [[ "$probe" == /* ]]; then
      [[ -e "$probe" ]] && continue
    else
      command -v "$probe" >/dev/null 2>&1 && continue
    fi
    if [[ "$wanted" == optional ]]; then optional+=("$pkg"); else missing+=("$pkg"); fi
  done
  install_packages "${missing[@]}" || return 1
  ((${#optional[@]} == 0)) && return 0
  [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null 2>&1 && echo "Installing ${optional[*]} ..." >&2
  install_packages "${optional[@]}" 2>/dev/null ||
    echo "Not installed: ${optional[*]}; the tests that need it are skipped (apt-get install ${optional[*]})" >&2
  return 0
}

# Installs Debian packages when run as root, or says what to install.
install_packages() {
  (($# == 0)) && return 0
  if [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing $* ..." >&2
    local log
    log="$(mktemp)"
    if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@"; } >"$log" 2>&1; then
      cat "$log" >&2
      rm -f "$log"
      echo "Could not install: $*" >&2
      return 1
    fi
    rm -f "$log"
    return 0
  fi
  echo "Please install these packages first: $*" >&2
  echo "  sudo apt-get install $*" >&2
  return 1
}

BUILD_PACKAGES=(cmake:cmake ninja-build:ninja g++:g++ libutf8proc-dev:/usr/include/utf8proc.h)
# libvterm is the terminal model of the painter's tests, ncurses what the
# painter's speed figures are held against; clang and its
# fuzzer runtime build the fuzz targets of the sanitizer run (the runtime's
# package is known by the copyright file every Debian package has). Headless
# Chromium checks the export pages, clang-format-14 the layout of the sources
# (another release lays code out differently); without either, its check is
# skipped.
TEST_PACKAGES=(libgtest-dev:/usr/include/gtest/gtest.h tmux:tmux libvterm-dev:/usr/include/vterm.h
  libncurses-dev:/usr/include/ncursesw/curses.h clang:clang++
  libclang-rt-dev:/usr/share/doc/libclang-rt-dev/copyright 'chromium:chromium?' 'clang-format-14:clang-format-14?')

# Builds the program and its help files (configuring the folder on first use)
# with the user's preset, which needs only BUILD_PACKAGES, and quietly: the
# compiler's output is shown only when the build fails. Extra arguments go to
# the configure step. A build that succeeds leaves its stamp, timed when the
# build began: a file changed while it ran is newer, and built next time.
build_program() {
  local source="$1" build="$2"
  shift 2
  local log status=0
  mkdir -p "$build"
  touch "$build/built.stamp.new"
  log="$(mktemp)"
  if [[ ! -f "$build/build.ninja" ]]; then
    cmake --preset user -S "$source" -B "$build" "$@" >"$log" 2>&1 || status=$?
  fi
  if ((status == 0)); then
    cmake --build "$build" --target brantor league_data >"$log" 2>&1 || status=$?
  fi
  ((status == 0)) || cat "$log" >&2
  rm -f "$log"
  if ((status == 0)); then mv -f "$build/built.stamp.new" "$build/built.stamp"; else rm -f "$build/built.stamp.new"; fi
  return "$status"
}

# True when the program in `build` was built after the last change of all it
# is built from (the sources and headers, the help texts, the build's own
# files), so that a launch needs no build tool at all. A folder's time counts
# too: a file added, removed or renamed is a change.
program_is_current() {
  local source="$1" build="$2" newer
  [[ -f "$build/built.stamp" && -x "$build/brantor" && -f "$build/brntr.hlp" && -f "$build/brntr.doc" ]] || return 1
  newer="$(find "$source/src" "$source/data" "$source/tools" "$source/CMakeLists.txt" "$source/CMakePresets.json" \
    -newer "$build/built.stamp" -print -quit 2>/dev/null)" || return 1
  [[ -z "$newer" ]]
}

# Fails, naming the files, when a tracked C++ source is not laid out as
# .clang-format says; skipped, in one line, without clang-format-14.
check_format() {
  local source="$1"
  if ! command -v clang-format-14 >/dev/null 2>&1; then
    echo "SKIP: the format check, for clang-format-14 is not installed (apt-get install clang-format-14)"
    return 0
  fi
  local bad
  bad="$(
    cd "$source" || exit 1
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
      git ls-files -z -- '*.cpp' '*.h'
    else
      find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0
    fi | xargs -0 -r -n 16 -P "$(nproc)" sh -c \
      'for f; do [ ! -f "$f" ] || clang-format-14 --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' check_format | sort
  )"
  if [[ -n "$bad" ]]; then
    echo "Not laid out as .clang-format says (clang-format-14 -i FILE... formats them):" >&2
    sed 's/^/  /' <<<"$bad" >&2
    return 1
  fi
  echo "Every source is formatted."
}
