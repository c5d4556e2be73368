# What the program and its commands say when they cannot go on, through the
# built binary: a league folder that is no folder they can open, drive C:
# mapped elsewhere, a league that cannot be written, a club table that cannot
# be read. Each is one line in words, and the status is a failure.
source "$(dirname "$0")/lib.sh"

"$BUILD/full_league" "$HOME_DIR/made" >/dev/null
mv "$HOME_DIR/made"/* "$HOME_DIR/"
rmdir "$HOME_DIR/made"
chmod 755 "$HOME_DIR"  # a case below runs as another user
OUT="$(mktemp -d)"
chmod 755 "$OUT"
trap 'rm -rf "$OUT"; cleanup' EXIT

# Runs a command as a user the folders' modes hold back: root reads and
# writes anything, so as root it runs as nobody.
as_other() {
  if (($(id -u) == 0)); then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}
# A command in the league home `$1`, as the other user, its lines kept; its
# status returned.
verb() { (cd "$1" && shift && as_other setsid -w "$@" </dev/null >"$OUT/out" 2>"$OUT/err"); }
# The program so, in a terminal of its own (script gives it one).
program() {
  local home="$1" status=0
  shift
  (cd "$home" && as_other timeout 10 script -qec "$*" /dev/null </dev/null >"$OUT/said" 2>&1) || status=$?
  tr -d '\r' <"$OUT/said" >"$OUT/err"
  return "$status"
}
said() { [[ "$(cat "$OUT/err")" == *"$1"* ]]; }

# A second home whose configuration names drive D:, mapped to each case.
second="$HOME_DIR/second"
mkdir "$second"
cp "$HOME_DIR/brntr.cfg" "$BUILD/brntr.hlp" "$second/"
printf '%-30s' 'D:\' | dd of="$second/brntr.cfg" bs=1 seek=2 conv=notrunc status=none
other="$OUT/other"
mkdir "$other" "$other/closed"
chmod 755 "$other"
chmod 000 "$other/closed"
touch "$other/afile"
mkfifo "$other/pipe"
as_other test -x "$BIN" || fail "the other user cannot run $BIN"
cases=(
  "$other/missing|is missing"
  "$other/afile|is a file, not a folder"
  "$other/pipe|is a pipe, not a folder"
  "/dev/null|is a device, not a folder"
  "$other/closed|cannot be read (permission denied)"
)
for c in "${cases[@]}"; do
  target="${c%%|*}" problem="${c#*|}"
  line="brantor: the league's data folder D:\\ ($target, drive D: as BRANTOR_DRIVE_D maps it) $problem"
  ! verb "$second" env BRANTOR_DRIVE_D="$target" "$BIN" export money || fail "the export ran: $target"
  [[ "$(cat "$OUT/err")" == "$line" ]] || fail "export, $target: $(cat "$OUT/err")"
  ! program "$second" env BRANTOR_DRIVE_D="'$target'" "'$BIN'" || fail "the program ran: $target"
  said "$line" || fail "program, $target: $(cat "$OUT/err")"
done

# The league home itself, entered but not readable.
chmod 311 "$second"
! verb "$second" "$BIN" changes || fail "changes ran in a home that cannot be read"
[[ "$(cat "$OUT/err")" == "brantor: the league home $second cannot be read (permission denied)" ]] ||
  fail "home: $(cat "$OUT/err")"
! program "$second" "'$BIN'" || fail "the program ran in a home that cannot be read"
said "brantor: the league home $second cannot be read (permission denied)" || fail "home: $(cat "$OUT/err")"
chmod 755 "$second"

# Drive C: is the league home, whatever BRANTOR_DRIVE_C says.
line="brantor: BRANTOR_DRIVE_C maps drive C: to $other, but drive C: is the league home, $HOME_DIR: unset"
! verb "$HOME_DIR" env BRANTOR_DRIVE_C="$other" "$BIN" changes || fail "changes ran with drive C: elsewhere"
said "$line BRANTOR_DRIVE_C (BRANTOR_HOME names the league home)" || fail "drive C: $(cat "$OUT/err")"
! program "$HOME_DIR" env BRANTOR_DRIVE_C="'$other'" "'$BIN'" || fail "the program ran with drive C: elsewhere"
said "$line" || fail "drive C: $(cat "$OUT/err")"

# A league that cannot be written: what only reads runs, what writes says
# which file it could not write and why.
printf 'name,club,AB,H,HR,RBI,SB\r\nCecil Fielder,Expos,400,100,20,70,1\r\n' >"$OUT/week.csv"
chmod 644 "$OUT/week.csv"
chmod -R a-w "$HOME_DIR"
verb "$HOME_DIR" "$BIN" changes || fail "changes on a read-only league: $(cat "$OUT/err")"
verb "$HOME_DIR" "$BIN" import-stats "$OUT/week.csv" || fail "a trial import: $(cat "$OUT/err")"
for run in "Import Stats|import-stats --apply $OUT/week.csv" "Undo|undo --apply" "Clubs Today|clubs today"; do
  # shellcheck disable=SC2086 # the words of the command
  ! verb "$HOME_DIR" "$BIN" ${run#*|} || fail "${run#*|} wrote a read-only league"
  [[ "$(cat "$OUT/err")" =~ ^"brantor: ${run%%|*} could not write $HOME_DIR/"[^:]*": permission denied; nothing was written"$ ]] ||
    fail "${run#*|}: $(cat "$OUT/err")"
done
chmod -R u+w "$HOME_DIR"

# A club table that cannot be read stops the start, as a failure, saying to
# mend it or bring it back from the archive (removed, a league of today's
# clubs would fall back to the original 26).
printf 'code,city,nickname,league\r\n1,Baltimore,,American\r\n' >"$HOME_DIR/clubs.dat"
start
wait_for "Press Any Key"
keys x
wait_for "IS DATE CORRECT?"
keys Enter
wait_for "exit status 1"
for text in "The League's Club Table Cannot Be Read" "CLUBS.DAT:2: club 1 has no nickname" 'Mend C:\CLUBS.DAT' \
  'Or Restore It From Its Copy In ARCHIVE\<Year>'; do
  shows "$text" || fail "not said: $text"
done
shows "Remove" && fail "the stop still says to remove the table"
echo "ok"
