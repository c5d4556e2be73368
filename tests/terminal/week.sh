# A week of a league in a real terminal: a signing, the American League
# update with his totals, the standings, and the newsletter into the spool.
source "$(dirname "$0")/lib.sh"

start
install_league "Harbor League"

# Mudville Nine sign Kirby Puckett of the Twins
sign_kirby Enter Enter Enter Enter Enter

# Update Stats, American League: the roster check, then club by club
keys Left Enter
for team in "Mudville Nine" "Bay City" "Pine Tar"; do
  wait_for "$team roster incomplete"
  keys x
done
entered=0
for step in $(seq 1 40); do
  now="$(screen)"
  if [[ "$now" == *"MINNESOTA TWINS"* && "$now" == *"At Bats (AB)"* && $entered == 0 ]]; then
    keys C-y 40 Enter C-y 14 Enter C-y 3 Enter C-y 9 Enter C-y 2 Enter
    wait_for "Is Data Correct?"
    keys Enter
    entered=1
    wait_for "Twins Finished"
  elif [[ "$now" == *"Finished"* && "$now" == *"Begin"* ]]; then
    before="$(line_with Finished)"
    keys Enter
    for i in $(seq 1 100); do [[ "$(line_with Finished)" != "$before" ]] && break; sleep 0.05; done
  elif [[ "$now" == *"» American League «"* ]]; then
    break
  else
    sleep 0.05
  fi
done
[[ $entered == 1 ]] || fail "the Twins were never entered"
wait_for "» American League «"

# Calculate Standings: nine windows, Mudville first in batting average
keys Right Right Enter
wait_for "PITCHER'S WINS"
for category in "PITCHER'S SAVES" "PITCHER'S ERA" "PITCHER'S RATIO" "BATTING AVERAGE"; do
  keys x
  wait_for "$category"
done
line_with "Mudville Nine" | grep -q "\.35 *15 " || fail "Mudville Nine not first in batting average"
for category in "HOME RUNS" "RUNS BATTED IN" "STOLEN BASES" "LEAGUE STANDINGS"; do
  keys x
  wait_for "$category"
done
keys x
wait_for "» Calculate Standings «"
[[ -f "$HOME_DIR/News.dat" && -f "$HOME_DIR/Standing.tmp" ]] || fail "standings files not written"

# Print NewsLetter: no notes, one copy
keys Down Enter
wait_for "Commissioner's Notes"
keys Right Enter
wait_for "How Many Copies?"
keys C-y 1 Enter
wait_for "» Calculate Standings «"
prn="$HOME_DIR/brntr.prn"
grep -q "Standings as of" "$prn" || fail "no standings in the newsletter"
grep -q "Kirby Puckett \* signed as free agent by Mudville Nine" "$prn" || fail "no transactions in the newsletter"
grep -q "FEES DUE AND PAYABLE" "$prn" || fail "no fees in the newsletter"
[[ ! -e "$HOME_DIR/News.dat" && ! -e "$HOME_DIR/transact.dat" ]] || fail "the week's files were kept after printing"
echo "ok"
