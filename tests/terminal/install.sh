# Installs a league through the screens in a real terminal, leaves through
# Exit to DOS, and starts again on it.
source "$(dirname "$0")/lib.sh"

start
to_league_form
# A refused key in a field sounds the warning tune (the bell) and changes nothing.
before=$(bells)
keys Tab
for i in $(seq 1 50); do (( $(bells) > before )) && break; sleep 0.05; done
(( $(bells) > before )) || fail "Tab in a field did not ring the bell"
fill_league_form "Harbor League"
wait_for "American League"
for f in brntr.cfg mgmt.dat team1.dat team2.dat team3.dat transact.dat temp.tmp; do
  [[ -f "$HOME_DIR/$f" ]] || fail "missing $f"
done
[[ $(stat -c %s "$HOME_DIR/team3.dat") == 3520 ]] || fail "team3.dat size"
[[ -e "$HOME_DIR/team4.dat" ]] && fail "a fourth roster file"
# The original 4 x 4 with its points is a league without a scoring file.
[[ -e "$HOME_DIR/scoring.cfg" || -e "$HOME_DIR/extstats.dat" ]] && fail "a scoring file for the 4 x 4"

# Exit to DOS
keys Left
wait_for "Exit to DOS"
keys Down Enter
wait_for "exit status 0"
[[ -e "$HOME_DIR/temp.tmp" ]] && fail "temp.tmp left behind"

# Start again: straight to the menu on the league.
start_again
wait_for "Harbor League    Commissioner: Lee Chu"
keys Right Enter
wait_for "Pine Tar"
keys Down Down Enter
wait_for "Selected Team : Pine Tar"
echo "ok"
