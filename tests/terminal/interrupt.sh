# Ctrl+C ends the run cleanly and gives the terminal back.
source "$(dirname "$0")/lib.sh"

start
wait_for "Press Any Key"
keys C-c
wait_for "exit status 0"
# Back on the ordinary screen: the program's screen is gone.
shows "Press Any Key" && fail "alternate screen left behind"
echo "ok"
