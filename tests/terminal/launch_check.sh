# The launch's up-to-date check on a stand-in source tree: a build that is
# current needs no build tool, and any change to what the program is built
# from (a source, a header, a help text, a build file; a file added, removed
# or renamed) builds it again, as does a build that failed or a file changed
# while one ran. Files the program is not built from change nothing.
set -euo pipefail
source "$(dirname "$0")/../../tools/requirements.sh"

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
build="$tree/build"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$tree/src/platform" "$tree/data/help" "$tree/tools" "$tree/tests"
for f in src/platform/painter.cpp src/platform/painter.h data/help/topics.txt tools/build_help.cpp \
  CMakeLists.txt CMakePresets.json tests/painter_test.cpp README.md; do
  echo "one" >"$tree/$f"
done

# A stand-in for CMake: configuring writes build.ninja, building writes the
# program and its help files; BUILD_FAILS fails it, EDIT_WHILE_BUILDING
# names a file changed meanwhile.
BUILD_FAILS=""
EDIT_WHILE_BUILDING=""
cmake() {
  [[ -z "$BUILD_FAILS" ]] || return 1
  if [[ "$1" == --build ]]; then
    touch "$build/brantor" "$build/brntr.hlp" "$build/brntr.doc"
    chmod +x "$build/brantor"
    [[ -z "$EDIT_WHILE_BUILDING" ]] || echo "meanwhile" >>"$tree/$EDIT_WHILE_BUILDING"
  else
    touch "$build/build.ninja"
  fi
}
builds() { build_program "$tree" "$build" 2>/dev/null; }
current() { program_is_current "$tree" "$build"; }
# The file times of the tree are finer than this pause on every file
# system the tests run on.
later() { sleep 0.02; }

current && fail "a tree never built reads as current"
builds || fail "the first build failed"
current || fail "a tree just built reads as out of date"

# Each change, then the check, a build, and the check again.
changes=(
  "echo two >>src/platform/painter.cpp"
  "echo two >>src/platform/painter.h"
  "echo new >src/platform/screen.h"
  "rm src/platform/screen.h"
  "mv src/platform/painter.h src/platform/paint.h"
  "echo two >>data/help/topics.txt"
  "echo two >>tools/build_help.cpp"
  "echo two >>CMakeLists.txt"
  "echo two >>CMakePresets.json"
  "mkdir src/stats"
)
for change in "${changes[@]}"; do
  later
  (cd "$tree" && eval "$change")
  current && fail "after '$change' the program reads as current"
  builds || fail "the build after '$change' failed"
  current || fail "after '$change' and a build the program reads as out of date"
done

for change in "echo two >>tests/painter_test.cpp" "echo two >>README.md"; do
  later
  (cd "$tree" && eval "$change")
  current || fail "'$change' made the program read as out of date"
done

for output in brantor brntr.hlp brntr.doc; do
  mv "$build/$output" "$build/$output.away"
  current && fail "with $output missing the program reads as current"
  mv "$build/$output.away" "$build/$output"
done
current || fail "the outputs back, the program reads as out of date"

later
echo three >>"$tree/src/platform/painter.cpp"
BUILD_FAILS=1
builds && fail "the stand-in build did not fail"
BUILD_FAILS=""
current && fail "after a failed build the program reads as current"
[[ -e "$build/built.stamp.new" ]] && fail "a failed build left its stamp"
builds || fail "the build after a failed one failed"
current || fail "the build after a failed one left the program out of date"

later
EDIT_WHILE_BUILDING=src/platform/painter.cpp
builds || fail "the build with an edit failed"
EDIT_WHILE_BUILDING=""
current && fail "a file changed while the build ran reads as built"
builds || fail "the build after an edit failed"
current || fail "the build after an edit left the program out of date"
echo "ok"
