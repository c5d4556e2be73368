# Helpers for driving the built program in an 80 x 25 tmux pane.
# Sourced by the terminal tests; each test gets its own tmux server.
set -euo pipefail

BIN="$1"
BUILD="$2"
# Each start gets a server of its own: a new session on the socket of a
# server still shutting down could attach to the dying one.
SOCKET_BASE="brantor-test-$$"
STARTS=0
SOCKET="$SOCKET_BASE-0"
HOME_DIR="$(mktemp -d)"
BYTES="$HOME_DIR/pane.bytes"

cleanup() {
  local n pid
  for n in $(seq 0 "$STARTS"); do tmux -L "$SOCKET_BASE-$n" kill-server 2>/dev/null || true; done
  # A program that outlives its pane is stopped, so that no test leaves one
  # running: the sanitizer build's leak check has been seen to spin for good
  # at the exit that the hang-up brings, on a loaded machine.
  for pid in $(pgrep -f -- "$BIN" || true); do
    if [[ "$(readlink "/proc/$pid/cwd" 2>/dev/null)" == "$HOME_DIR" ]]; then kill -9 "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$HOME_DIR"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  tmux -L "$SOCKET" capture-pane -p -t t >&2 2>/dev/null || true
  exit 1
}

# Starts the program in a fresh league home (help file and instructions copied).
start() {
  STARTS=$((STARTS + 1))
  SOCKET="$SOCKET_BASE-$STARTS"
  cp "$BUILD/brntr.hlp" "$BUILD/brntr.doc" "$HOME_DIR/"
  tmux -L "$SOCKET" -f /dev/null new-session -d -s t -x 80 -y 25 \
    "cd '$HOME_DIR' && BRANTOR_HOME='$HOME_DIR' '$BIN'; echo \"exit status \$?\"; sleep 30"
  tmux -L "$SOCKET" set-option -t t -g window-size manual >/dev/null
  tmux -L "$SOCKET" pipe-pane -t t -o "cat >> '$BYTES'"
}

screen() { tmux -L "$SOCKET" capture-pane -p -t t; }

# True when the screen shows a text. (The screen is read whole first: a grep
# that stops early would break the pipe and, with pipefail, fail the match.)
shows() {
  local now
  now="$(screen)"
  [[ "$now" == *"$1"* ]]
}

keys() { tmux -L "$SOCKET" send-keys -t t "$@"; }

# Waits up to 5 s for the screen to show a text.
wait_for() {
  local text="$1" i
  for i in $(seq 1 100); do
    shows "$text" && return 0
    sleep 0.05
  done
  fail "waited for: $text"
}

# Waits until the screen no longer shows a text.
wait_gone() {
  local text="$1" i
  for i in $(seq 1 100); do
    shows "$text" || return 0
    sleep 0.05
  done
  fail "still shown: $text"
}

# The line of the screen that holds a text.
line_with() {
  local now
  now="$(screen)"
  grep -F -- "$1" <<<"$now" | head -n 1 || true
}

bells() { tr -cd '\a' <"$BYTES" 2>/dev/null | wc -c; }

# From the title to the configuration form of a new installation.
to_league_form() {
  wait_for "Press Any Key"
  keys x
  wait_for "IS DATE CORRECT?"
  keys Enter
  wait_for "BrNTR.CFG not found"
  keys i
  wait_for "Brantor Installation is a one time procedure"
  keys g
  wait_for "Print Out Instructions"
  keys Right Enter
  wait_for "Choose League Type"
  keys Enter
  wait_for "Major League Clubs"
  keys Right Enter
  wait_for "League Scoring"
  keys Enter
  wait_for "Points For A Place"
  keys Enter
  wait_for "The next step in Brantor installation"
  keys g
  wait_for "League Name :"
}

# Fills the form for an auction league of three teams and installs it,
# leaving the program at its main menu. $1: league name.
fill_league_form() {
  keys "$1" Enter "Lee Chu" Enter 3 Enter Enter Enter Enter Enter Enter Enter
  wait_for "Is Data Correct?"
  keys Enter
  wait_for "Do You Want a September"
  keys Enter
  wait_for "PRESS ANY KEY TO GO ON"
  keys g
  local team
  for team in "Mudville Nine:Casey" "Bay City:Ann" "Pine Tar:Dee"; do
    wait_for "Team Name"
    keys "${team%%:*}" Enter "${team##*:}" Enter
    wait_for "Is Data Correct?"
    keys Enter
  done
  wait_for "INSTALLATION COMPLETE"
  keys g
  wait_for "$1    Commissioner: Lee Chu"
  # The league line shows from the installation on; keys typed before the
  # main menu's first pull-down are discarded by the start-up, as typed-ahead keys are.
  wait_for "» American League «"
}

install_league() {
  to_league_form
  fill_league_form "$1"
}

# Presses Down n times.
downs() { local i; for ((i = 0; i < $1; i++)); do keys Down; done; }

# From the main menu: selects Mudville Nine and signs Kirby Puckett of the
# Twins for them in the outfield; the arguments are the keys of his totals.
sign_kirby() {
  keys Right Enter
  wait_for "Casey"
  keys Enter
  wait_for "Selected Team : Mudville Nine"
  downs 5
  keys Enter
  wait_for "Player's Name:"
  keys "Kirby Puckett" Enter
  wait_for "Purchase Price:  10"
  keys Enter
  wait_for "AMERICAN LEAGUE"
  downs 8
  keys Enter
  wait_for "PITCHERS"
  keys Right
  downs 9
  keys Enter
  wait_for "At Bats (AB)"
  keys "$@"
  wait_for "Is Data Correct?"
  keys Enter
  wait_for "Selected Team : Mudville Nine"
}

# Trade Players from the team menu of Mudville Nine: Kirby Puckett marked
# alone, the keys given choose the team he goes to, which gives nothing back
# and pays the whole fee of $5; it ends on the team menu again.
trade_kirby() {
  wait_for "Selected Team : Mudville Nine"
  downs 6
  keys Enter
  wait_for "Mark/Unmark Players To Trade With <ENTER>"
  keys Enter
  wait_for "Marked: 1"
  keys Escape
  wait_for "SELECTED PLAYERS"
  keys Enter
  wait_for "SELECT TEAM TO TRADE WITH"
  keys "$@"
  wait_for "Press Escape When Finished"
  keys Escape
  wait_for "SELECTED PLAYERS"
  keys Enter
  wait_for "Total Fees Involved in This Trade \$5"
  keys 5 Enter
  wait_for "FEE DISTRIBUTION"
  keys Enter
  wait_for "Selected Team : Mudville Nine"
}

# The program started again in a new server, on the league it left: past
# the title and the date.
start_again() {
  tmux -L "$SOCKET" kill-server
  start
  wait_for "Press Any Key"
  keys x
  wait_for "IS DATE CORRECT?"
  keys Enter
}
