# A run-time fault in a real terminal: the error report, then an end with
# the terminal given back, the report's lines on the ordinary screen and a
# failing exit status.
source "$(dirname "$0")/lib.sh"

start
install_league "Fault League"
keys Left
wait_for "Exit to DOS"
keys Down Enter
wait_for "exit status 0"
tmux -L "$SOCKET" kill-server

# The write test at start-up cannot make its file: a folder stands in its place.
mkdir "$HOME_DIR/temp.tmp"
start
wait_for "Press Any Key"
keys x
wait_for "IS DATE CORRECT?"
keys Enter
wait_for "ERROR 58 IN MODULE"
wait_for "Please Report This Error And The Circumstances"
keys x
wait_for "exit status 1"
shows "╒" && fail "the report's window stayed behind"
shows "ERROR 58 IN MODULE" || fail "the report is not on the ordinary screen"
echo "ok"
