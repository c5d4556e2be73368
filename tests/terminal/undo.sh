# A trade keyed to the wrong team in a real terminal and the week's standings
# after it, taken back from the command line once the program has ended: the
# history lists the trade, the undo takes back the standings, then shows the
# trade and restores it.
source "$(dirname "$0")/lib.sh"

start
install_league "Harbor League"
sign_kirby Enter Enter Enter Enter Enter

# Trade Players: Kirby to Pine Tar, who should have gone to Bay City
trade_kirby Down Down Enter
grep -q "Mudville Nine traded Kirby Puckett \* to Pine Tar" "$HOME_DIR/transact.dat" || fail "trade not logged"
# The week's standings, then Exit to DOS, which deletes their work file
keys Right Enter  # Commissioner's Options: Calculate Standings
wait_for "PITCHER'S WINS"
for window in $(seq 1 9); do
  keys x
  sleep 0.1
done
wait_for "» Calculate Standings «"
keys Right  # End Program: Exit to DOS is its second item
wait_for "Exit to DOS"
keys Down Enter
wait_for "exit status 0"
[[ ! -e "$HOME_DIR/Standing.tmp" ]] || fail "the work file stayed"

verb() { (cd "$HOME_DIR" && setsid -w "$BIN" "$@" </dev/null >"$HOME_DIR/out" 2>"$HOME_DIR/err"); }
verb changes || fail "changes: $(cat "$HOME_DIR/err")"
grep -q "Player Trades" "$HOME_DIR/out" || fail "no trade listed: $(cat "$HOME_DIR/out")"
grep -q "Mudville Nine: row 1 Kirby Puckett \* removed; Pine Tar: row 1 Kirby" "$HOME_DIR/out" ||
  fail "the trade's words: $(cat "$HOME_DIR/out")"
verb undo --apply || fail "undo of the standings: $(cat "$HOME_DIR/err")"
grep -q "^Undid change 4, \"League Standings\"" "$HOME_DIR/out" || fail "undo of the standings: $(cat "$HOME_DIR/out")"
team3="$(md5sum <"$HOME_DIR/team3.dat")"
verb undo || fail "undo shown: $(cat "$HOME_DIR/err")"
grep -q "^Undoing change 3, \"Player Trades\"" "$HOME_DIR/out" || fail "undo shown: $(cat "$HOME_DIR/out")"
[[ "$(md5sum <"$HOME_DIR/team3.dat")" == "$team3" ]] || fail "the undo shown wrote"
verb undo --apply || fail "undo: $(cat "$HOME_DIR/err")"
grep -q "^Undid change 3, \"Player Trades\"" "$HOME_DIR/out" || fail "undo: $(cat "$HOME_DIR/out")"
! grep -q "traded" "$HOME_DIR/transact.dat" || fail "the trade's log line stayed"

# The program shows him back on Mudville Nine
start
wait_for "Press Any Key"
keys x
wait_for "IS DATE CORRECT?"
keys Enter
wait_for "» American League «"
keys Right Enter
wait_for "Casey"
keys Enter
wait_for "Selected Team : Mudville Nine"
downs 2
keys Enter
wait_for "Kirby Puckett *"
echo "ok"
