# The command-line verbs on a league made in the program: run with no
# terminal at all, from another folder, through ./brantor as well.
source "$(dirname "$0")/lib.sh"
SRC="$(cd "$(dirname "$0")/../.." && pwd)"

start
install_league "Harbor League"
sign_kirby Enter Enter Enter Enter Enter
keys Right Right  # End Program: Exit to DOS is its second item
wait_for "Exit to DOS"
keys Down Enter
wait_for "exit status 0"

caller="$HOME_DIR/caller"
mkdir -p "$caller"
printf 'name,club,AB,H,HR,RBI,SB\r\nKirby Puckett,Twins,40,14,3,9,2\r\nJoe Nobody,BAL,1,0,0,0,0\r\n' >"$caller/week.csv"
verb() { (cd "$HOME_DIR" && BRANTOR_CALLER_DIR="$caller" setsid -w "$BIN" "$@" </dev/null >"$caller/out" 2>"$caller/err"); }

verb import-stats week.csv || fail "trial run: $(cat "$caller/err")"
grep -q "Kirby Puckett \* (Minnesota Twins): AB 0 -> 40, H 0 -> 14" "$caller/out" || fail "no change listed: $(cat "$caller/out")"
grep -q "week.csv:3: Joe Nobody (BAL)" "$caller/out" || fail "unmatched row not listed"
verb import-stats --apply week.csv || fail "apply: $(cat "$caller/err")"
[[ ! -s "$caller/err" ]] || fail "apply said: $(cat "$caller/err")"

verb export standings --csv || fail "export: $(cat "$caller/err")"
head -n 1 "$caller/out" | grep -q "^Place,Team,Owner,Points,W,W pts" || fail "no CSV header"
grep -q "^1,Mudville Nine,Casey," "$caller/out" || fail "Mudville Nine not first: $(cat "$caller/out")"
before="$(ls -l --time-style=+%s.%N -I caller -I pane.bytes "$HOME_DIR")"
verb export history --html --out history.html || fail "history: $(cat "$caller/err")"
[[ "$(ls -l --time-style=+%s.%N -I caller -I pane.bytes "$HOME_DIR")" == "$before" ]] || fail "an export changed the league home"
grep -q "No standings have been calculated yet." "$caller/history.html" || fail "no history page"

# --out never reaches a league file (nor a name it would take), and a device
# is written in place: a full one is an error (through a link of our own, so
# that the device itself could never be replaced).
mgmt="$(md5sum <"$HOME_DIR/mgmt.dat")"
for target in "$HOME_DIR/mgmt.dat" "$HOME_DIR/news.dat" "$HOME_DIR/../$(basename "$HOME_DIR")/TEAM1.DAT"; do
  ! verb export money --out "$target" || fail "an export replaced $target"
  grep -q "the league keeps a file of that name there" "$caller/err" || fail "refusal: $(cat "$caller/err")"
done
[[ "$(md5sum <"$HOME_DIR/mgmt.dat")" == "$mgmt" && ! -e "$HOME_DIR/news.dat" ]] || fail "the league was written"
# Nor anything in the history of changes or the archive.
changes="$(md5sum <"$HOME_DIR/changes/changes.dat")"
mkdir -p "$HOME_DIR/archive"
for target in changes/changes.dat changes/notes.txt archive/2027; do
  ! verb export standings --out "$HOME_DIR/$target" || fail "an export wrote $target"
  grep -q "lies in a folder of the league's own" "$caller/err" || fail "refusal of $target: $(cat "$caller/err")"
done
rmdir "$HOME_DIR/archive"
[[ "$(md5sum <"$HOME_DIR/changes/changes.dat")" == "$changes" ]] || fail "the history was written"
verb undo || fail "the history after the exports: $(cat "$caller/err")"
ln -s /dev/full "$caller/full"
if verb export money --out full; then fail "an export to a full device succeeded"; fi
[[ "$(cat "$caller/err")" == "brantor: full: cannot be written (No space left on device)" ]] || fail "full: $(cat "$caller/err")"
[[ -L "$caller/full" && -c /dev/full ]] || fail "the device was replaced"
verb export money --out - || fail "export to -: $(cat "$caller/err")"
grep -q "^prize fund" "$caller/out" || fail "no money on standard output"

# Input that never ends, or that cannot be held, is one line and status 1.
set +e
verb import-stats /dev/zero
status=$?
set -e
(( status == 1 )) && [[ "$(wc -l <"$caller/err")" == 1 ]] || fail "import of /dev/zero: $status $(cat "$caller/err")"
if [[ "$BUILD" != *asan* ]]; then  # the sanitizers reserve more address space than the limit gives
  truncate -s 1G "$HOME_DIR/history.dat"
  set +e
  (ulimit -v 300000; verb export history)
  status=$?
  set -e
  rm "$HOME_DIR/history.dat"
  (( status == 1 )) && [[ "$(cat "$caller/err")" == "brantor: there is not enough memory for this command; it was stopped" ]] ||
    fail "export of a history too large to hold: $status $(cat "$caller/err")"
fi

if ! verb export scores; then
  [[ "$(cat "$caller/err")" == "brantor: export: no export is called scores (standings, rosters, transactions, money, history)" ]] ||
    fail "usage message: $(cat "$caller/err")"
else
  fail "an unknown export succeeded"
fi

# ./brantor goes to the league home, and the file named stays the user's.
if [[ "$BUILD" == "$SRC/build" ]]; then
  (cd "$caller" && BRANTOR_HOME="$HOME_DIR" "$SRC/brantor" export rosters --html --out rosters.html </dev/null) ||
    fail "./brantor export failed"
  grep -q "<h2>Mudville Nine</h2>" "$caller/rosters.html" || fail "rosters page not written where the command was typed"
fi
echo "ok"
