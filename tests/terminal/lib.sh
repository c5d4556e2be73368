# Helpers for driving the built program in an 80 x 25 tmux pane.
# Sourced by the terminal tests; each test gets its own tmux server.
set -euo pipefail

BIN="$1"
BUILD="$2"
SOCKET="brantor-test-$$"
HOME_DIR="$(mktemp -d)"
BYTES="$HOME_DIR/pane.bytes"

cleanup() {
  tmux -L "$SOCKET" kill-server 2>/dev/null || true
  rm -rf "$HOME_DIR"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen ---" >&2
  tmux -L "$SOCKET" capture-pane -p -t t 2>/dev/null >&2 || true
  exit 1
}

# Starts the program in a fresh league home (help file and instructions copied).
start() {
  cp "$BUILD/brntr.hlp" "$BUILD/brntr.doc" "$HOME_DIR/"
  tmux -L "$SOCKET" -f /dev/null new-session -d -s t -x 80 -y 25 \
    "cd '$HOME_DIR' && BRANTOR_HOME='$HOME_DIR' '$BIN'; echo \"exit status \$?\"; sleep 30"
  tmux -L "$SOCKET" set-option -t t -g window-size manual >/dev/null
  tmux -L "$SOCKET" pipe-pane -t t -o "cat >> '$BYTES'"
}

screen() { tmux -L "$SOCKET" capture-pane -p -t t; }

keys() { tmux -L "$SOCKET" send-keys -t t "$@"; }

# Waits up to 5 s for the screen to show a text.
wait_for() {
  local text="$1" i
  for i in $(seq 1 100); do
    screen | grep -qF -- "$text" && return 0
    sleep 0.05
  done
  fail "waited for: $text"
}

# Waits until the screen no longer shows a text.
wait_gone() {
  local text="$1" i
  for i in $(seq 1 100); do
    screen | grep -qF -- "$text" || return 0
    sleep 0.05
  done
  fail "still shown: $text"
}

# The line of the screen that holds a text.
line_with() { screen | grep -F -- "$1" | head -n 1; }

bells() { tr -cd '\a' <"$BYTES" 2>/dev/null | wc -c; }
