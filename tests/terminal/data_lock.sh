# Two league homes whose configurations name one data folder are kept apart
# as one league: the program open in one refuses the other's program and its
# commands, and a command in its own home too; once it ends, they run.
source "$(dirname "$0")/lib.sh"

start
install_league "Harbor League"

second="$HOME_DIR/second"
mkdir "$second"
cp "$HOME_DIR/brntr.cfg" "$second/"
printf '%-30s' 'D:\' | dd of="$second/brntr.cfg" bs=1 seek=2 conv=notrunc status=none
export BRANTOR_DRIVE_D="$HOME_DIR"

said="$(cd "$second" && timeout 10 script -qec "'$BIN'" /dev/null </dev/null 2>&1)" && status=0 || status=$?
[[ "$said" == *"the league's data folder $HOME_DIR is already open in another Brantor"* ]] ||
  { echo "$said" >&2; fail "the second home's program was not refused"; }
(( status != 0 )) || fail "the refused start ended with status 0"

verb() { (cd "$1" && shift && setsid -w "$BIN" "$@" </dev/null >"$HOME_DIR/out" 2>"$HOME_DIR/err"); }
! verb "$second" export money || fail "an export from the second home ran beside the program"
grep -q "the league's data folder $HOME_DIR is open in another Brantor" "$HOME_DIR/err" || fail "$(cat "$HOME_DIR/err")"
! verb "$HOME_DIR" export money || fail "an export ran beside the program in its own home"
grep -q "is open in another Brantor" "$HOME_DIR/err" || fail "$(cat "$HOME_DIR/err")"

keys Right Right Right
wait_for "Exit to DOS"
keys Down Enter
wait_for "exit status 0"
verb "$second" export money || fail "the export from the second home, the program ended: $(cat "$HOME_DIR/err")"
grep -q "^Harbor League" "$HOME_DIR/out" || fail "not the league's money: $(cat "$HOME_DIR/out")"
echo "ok"
