# Ctrl+C and Ctrl+\ end the run cleanly and give the terminal back, with the
# signal's exit status.
source "$(dirname "$0")/lib.sh"

start
wait_for "Press Any Key"
keys C-c
wait_for "exit status 130"
# Back on the ordinary screen: the program's screen is gone.
shows "Press Any Key" && fail "alternate screen left behind"
tmux -L "$SOCKET" kill-server

start
wait_for "Press Any Key"
keys 'C-\'
wait_for "exit status 131"
shows "Press Any Key" && fail "alternate screen left behind after Ctrl+\\"
echo "ok"
