# Manages two teams in a real terminal: signs a free agent for one and
# trades him to the other.
source "$(dirname "$0")/lib.sh"

start
install_league "Harbor League"

# Select Team Mudville Nine, and Sign Free Agent
sign_kirby C-y 210 Enter C-y 65 Enter Enter Enter Enter
grep -q "Kirby Puckett \* signed as free agent by Mudville Nine" "$HOME_DIR/transact.dat" || fail "signing not logged"

# View Entire Roster shows him in the outfield (each pull-down opens on its first item)
downs 2
keys Enter
wait_for "Kirby Puckett *"
line_with "Kirby Puckett" | grep -q "OF" || fail "not in the outfield"
keys x

# Trade Players: Kirby to Bay City, who pay the whole fee
trade_kirby Down Enter
grep -q "Mudville Nine traded Kirby Puckett \* to Bay City" "$HOME_DIR/transact.dat" || fail "trade not logged"

# Bay City's roster now holds him, as a reserve
keys Enter
wait_for "Ann"
keys Down Enter
wait_for "Selected Team : Bay City"
keys Down Down Enter
wait_for "Kirby Puckett *"
line_with "Kirby Puckett" | grep -q "RES" || fail "not a reserve on arrival"
echo "ok"
