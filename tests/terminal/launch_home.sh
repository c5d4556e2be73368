# ./brantor and the league home: for the screens it makes the home and
# copies the help file and the instructions into it when they are missing,
# but only into a league home or a folder becoming one, never through a link;
# a command needs none of it and writes nothing there, so the commands that
# only read run on a league that cannot be written.
set -euo pipefail
BIN="$1"
BUILD="$2"
SRC="$(cd "$(dirname "$0")/../.." && pwd)"
umask 022
tree="$(mktemp -d)"
trap 'chmod -R u+w "$tree"; rm -rf "$tree"' EXIT
chmod 755 "$tree"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A stand-in for the source tree whose build is current, so that the launcher
# builds nothing: the launcher and its tools, the program and its files.
mkdir "$tree/src" "$tree/data" "$tree/tools" "$tree/build"
cp "$SRC/brantor" "$tree/"
cp "$SRC/tools/requirements.sh" "$SRC/tools/league_home.sh" "$tree/tools/"
touch "$tree/CMakeLists.txt" "$tree/CMakePresets.json"
cp "$BIN" "$tree/build/brantor"
cp "$BUILD/brntr.hlp" "$BUILD/brntr.doc" "$tree/build/"
touch "$tree/build/built.stamp"
"$BUILD/full_league" "$tree/league" >/dev/null

as_other() {
  if (($(id -u) == 0)); then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}
# ./brantor with BRANTOR_HOME=$1 and the words given, as the other user, no
# terminal; its lines kept, its status returned.
launch() {
  local home="$1"
  shift
  (cd "$tree" && as_other env BRANTOR_HOME="$home" ./brantor "$@" </dev/null >"$tree/out" 2>"$tree/err")
}
err() { cat "$tree/err"; }
copied() { cmp -s "$tree/build/$2" "$1/$2" && [[ "$(stat -c %a "$1/$2")" == 644 ]]; }
chmod -R a+rX "$tree"

# The screens: a new folder, an empty one and a league home lacking a file
# are given them (then the program asks for a terminal).
rm "$tree/league/brntr.doc" 2>/dev/null || true
mkdir "$tree/empty"
chmod 777 "$tree" "$tree/empty" "$tree/league"
for home in "$tree/new" "$tree/empty" "$tree/league"; do
  ! launch "$home" || fail "the program ran without a terminal in $home"
  [[ "$(err)" == "brantor: standard input and output must be a terminal" ]] || fail "$home: $(err)"
  copied "$home" brntr.hlp && copied "$home" brntr.doc || fail "not copied whole into $home: $(ls -l "$home")"
  [[ -z "$(find "$home" -name 'brntr.???.*')" ]] || fail "a part of a copy was left in $home"
done

# A folder that is no league home and is becoming none: nothing is copied.
mkdir "$tree/papers"
echo "my notes" >"$tree/papers/notes.txt"
chmod 777 "$tree/papers"
! launch "$tree/papers" || fail "the program started in a folder of other files"
[[ "$(err)" == "brantor: $tree/papers holds no league (no brntr.cfg) but other files: the help file is copied only into"* ]] ||
  fail "papers: $(err)"
[[ "$(ls "$tree/papers")" == notes.txt ]] || fail "copied into a folder of other files: $(ls "$tree/papers")"

# A home that is no folder.
touch "$tree/afile"
mkfifo "$tree/pipe"
for home in "$tree/afile" "$tree/pipe"; do
  ! launch "$home" || fail "the program started in $home"
  [[ "$(err)" == "brantor: the league home $home is not a folder (BRANTOR_HOME names the league home)" ]] ||
    fail "$home: $(err)"
  ! launch "$home" changes || fail "changes ran in $home"
  [[ "$(err)" == "brantor: the league home $home is not a folder (BRANTOR_HOME names the league home)" ]] ||
    fail "$home, changes: $(err)"
done

# A help file that is a link, to nothing: never written through, by the
# screens or by a command.
linked="$tree/linked"
cp -r "$tree/league" "$linked"
chmod 777 "$linked"
rm "$linked/brntr.hlp"
ln -s "$tree/nowhere/brntr.hlp" "$linked/brntr.hlp"
launch "$linked" changes || fail "changes beside a help file that is a link: $(err)"
! launch "$linked" || fail "the program started with a help file that is a link"
[[ "$(err)" == "brantor: $linked/brntr.hlp is a link, and the program opens no file through a link: put the file"* ]] ||
  fail "link: $(err)"
[[ ! -e "$tree/nowhere" && -L "$linked/brntr.hlp" ]] || fail "written through the link"

# A command makes no home and copies nothing; only its help runs without one.
! launch "$tree/none" changes || fail "changes ran without a league home"
[[ "$(err)" == "brantor: there is no league in $tree/none: no such folder (./brantor with no command installs one there)" ]] ||
  fail "no home: $(err)"
[[ ! -e "$tree/none" ]] || fail "a command made the league home"
launch "$tree/none" --help && grep -q "^Usage: brantor " "$tree/out" || fail "no help without a home: $(err)"
launch "$tree/none" export --help && grep -q "^Usage: brantor export" "$tree/out" || fail "no export help: $(err)"
before="$(ls -a /)"
! launch / changes || fail "changes found a league in /"
[[ "$(err)" == "brantor: there is no league in / (no brntr.cfg): run brantor there to install one" ]] || fail "/: $(err)"
[[ "$(ls -a /)" == "$before" ]] || fail "a command wrote into /"

# A league that cannot be written: the commands that read run, with nothing
# to copy; the screens say that they could not copy, and go on.
readonly="$tree/readonly"
cp -r "$tree/league" "$readonly"
rm "$readonly/brntr.hlp" "$readonly/brntr.doc"
chmod -R a-w "$readonly"
before="$(ls -la "$readonly")"
launch "$readonly" changes || fail "changes on a read-only league: $(err)"
launch "$readonly" export standings || fail "export on a read-only league: $(err)"
grep -q "^Greater Kalamazoo Rotisserie" "$tree/out" || fail "not the league's standings"
[[ "$(ls -la "$readonly")" == "$before" ]] || fail "a command wrote into a read-only league"
! launch "$readonly" || fail "the program ran without a terminal"
[[ "$(err)" == "brantor: could not copy brntr.hlp into $readonly: Permission denied"$'\n'"brantor: could not copy brntr.doc into $readonly: Permission denied"$'\n'"brantor: standard input and output must be a terminal" ]] ||
  fail "read-only screens: $(err)"
echo "ok"
