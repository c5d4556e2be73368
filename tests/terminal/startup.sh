# The first screens in a real terminal: title, a key, the date question,
# F1's help, the installation prompt and ESC; resizing.
source "$(dirname "$0")/lib.sh"

# Not a terminal: one line and status 1.
out="$("$BIN" </dev/null 2>&1 >/dev/null)" && fail "ran without a terminal"
[[ "$out" == *"must be a terminal"* ]] || fail "no-terminal message: $out"

start
wait_for "Brantor Fantasy Baseball"
wait_for "Press Any Key"
[[ "$(line_with 'Release 2.6')" == *"│               Release 2.6                │"* ]] || fail "title window"

keys x
wait_for "IS DATE CORRECT?"
today="$(date +%B)"
[[ "$(line_with "Today's Date is")" == *"$today"* ]] || fail "date line"
[[ "$(screen | sed -n 2p)" == *"F1=Help"* ]] || fail "date row"

keys F1
wait_for " Brantor Help "
wait_for "Use the left and right arrows to choose YES or NO"
keys x
wait_gone " Brantor Help "

keys Right
wait_for "║  NO  ║"
keys Left
wait_for "║  YES  ║"

# A terminal too small shows a notice; at 80 x 25 again the screen is whole,
# and a key typed meanwhile (Right: NO) is kept for it.
tmux -L "$SOCKET" resize-window -t t -x 60 -y 20
wait_for "Enlarge"
keys Right
sleep 0.3
tmux -L "$SOCKET" resize-window -t t -x 80 -y 25
wait_for "IS DATE CORRECT?"
wait_for "Many of Brantor's Functions Depend On A Correct Date."
wait_for "║  NO  ║"
keys Left
wait_for "║  YES  ║"

keys Enter
wait_for "BrNTR.CFG not found"
wait_for "Or Press <ESC> to Quit"

keys Escape
wait_for "exit status 0"
echo "ok"
