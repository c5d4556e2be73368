# A draft night loaded from a file with no terminal, from another folder,
# then seen in the program: the roster and the auction held.
source "$(dirname "$0")/lib.sh"

start
install_league "Harbor League"
keys Left  # End Program: Exit to DOS is its second item
wait_for "Exit to DOS"
keys Down Enter
wait_for "exit status 0"

caller="$HOME_DIR/caller"
mkdir -p "$caller"
printf 'team,player,club,position,role,price\r\nMudville Nine,Kirby Puckett,Twins,OF,,30\r\n3,Iván Rodríguez,TEX,C,,$12.50\r\nMudville Nine,Tom Glavine,Braves,RES,P,400\r\n' >"$caller/picks.csv"
verb() { (cd "$HOME_DIR" && BRANTOR_CALLER_DIR="$caller" setsid -w "$BIN" "$@" </dev/null >"$caller/out" 2>"$caller/err"); }

if verb import-picks --apply picks.csv; then fail "a price above the funds was taken"; fi
grep -q 'picks.csv:4: Tom Glavine: the price \$400 is above the funds of Mudville Nine, \$320' "$caller/out" ||
  fail "no blocking problem: $(cat "$caller/out")"
grep -q "^Nothing was written: 1 problem blocks the picks.$" "$caller/out" || fail "written: $(cat "$caller/out")"
sed -i 's/,400\r$/,4\r/' "$caller/picks.csv"
verb import-picks picks.csv || fail "trial run: $(cat "$caller/err") $(cat "$caller/out")"
grep -q "^  Iván Rodríguez: Catcher (12), Texas Rangers, \$12.5$" "$caller/out" || fail "no pick listed: $(cat "$caller/out")"
verb import-picks --apply picks.csv || fail "apply: $(cat "$caller/err")"
[[ ! -s "$caller/err" ]] || fail "apply said: $(cat "$caller/err")"
grep -q "^Took 3 players; the auction is held, as after Quit for Today.$" "$caller/out" || fail "$(cat "$caller/out")"

start_again
wait_for "» American League «"
keys Right Enter
wait_for "Casey"
keys Enter
wait_for "Selected Team : Mudville Nine"
keys Down Down Enter  # View Entire Roster
wait_for "Kirby Puckett"
wait_for "Tom Glavine"
keys x
wait_for "Selected Team : Mudville Nine"
keys Right
wait_for "Resume Player Auction"
echo "ok"
