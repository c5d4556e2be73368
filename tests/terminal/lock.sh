# One program at a time on a league: a second start in the same league home
# is refused with a message, and the first goes on.
source "$(dirname "$0")/lib.sh"

start
wait_for "Press Any Key"
# The second program in a terminal of its own (script gives it one).
second="$(cd "$HOME_DIR" && timeout 10 script -qec "'$BIN'" /dev/null </dev/null 2>&1)" && status=0 || status=$?
[[ "$second" == *"is already open in another Brantor"* ]] || { echo "$second" >&2; fail "the second start was not refused"; }
(( status != 0 )) || fail "the refused start ended with status 0"
keys x
wait_for "IS DATE CORRECT?"
echo "ok"
