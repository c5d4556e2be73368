# A run-time fault in a real terminal: the error report, then a clean end
# with the terminal given back.
source "$(dirname "$0")/lib.sh"

start
install_league "Fault League"
keys Left
wait_for "Exit to DOS"
keys Down Enter
wait_for "exit status 0"
tmux -L "$SOCKET" kill-server

# The write test at start-up meets a full disk.
ln -s /dev/full "$HOME_DIR/temp.tmp"
start
wait_for "Press Any Key"
keys x
wait_for "IS DATE CORRECT?"
keys Enter
wait_for "ERROR 61 IN MODULE"
wait_for "This Error Is Caused By A Fault In Your Equipment"
keys x
wait_for "exit status 0"
shows "ERROR 61" && fail "the report stayed on the ordinary screen"
echo "ok"
