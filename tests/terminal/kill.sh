# A program killed in the middle of a change: the next start undoes it,
# says so once, and the league is as it was.
source "$(dirname "$0")/lib.sh"

start
install_league "Kill League"
# League Editor, Add an Expansion Team: killed at its name screen.
keys Left Enter
wait_for "League Editor"
keys Down Enter
wait_for "Team 4 of 4"
keys "Doomed"
# This test's program only: the child of its pane's shell.
pane=$(tmux -L "$SOCKET" list-panes -t t -F '#{pane_pid}')
pkill -KILL -P "$pane" -f "$BIN" || fail "no program to kill"
wait_for "exit status 137"
tmux -L "$SOCKET" kill-server

start
wait_for "Press Any Key"
keys x
wait_for "The Program Was Stopped During"
wait_for "League Editor"
wait_for "The Change Was Undone: Nothing Of It Was Kept"
keys x
wait_for "IS DATE CORRECT?"
keys Enter
wait_for "Kill League    Commissioner: Lee Chu"
[[ -e "$HOME_DIR/team4.dat" ]] && fail "the expansion team's roster was kept"
[[ -e "$HOME_DIR/brntr.op" ]] && fail "the marker of the change stayed"
# Said once: the next start has nothing to say.
keys Left Down Enter
wait_for "exit status 0"
tmux -L "$SOCKET" kill-server
start
wait_for "Press Any Key"
keys x
wait_for "IS DATE CORRECT?"
shows "The Program Was Stopped During" && fail "the undone change was reported twice"
echo "ok"
