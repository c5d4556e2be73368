# The export pages in a real browser: the built program exports every page
# of a full league (and the empty pages of a league with nothing in it yet,
# and the pages of the full league scored in 5 x 5 and in fourteen
# categories that need every extra statistic),
# and headless Chromium lays out a copy of each, with tests/pages/check.js
# appended, at a phone's width and at desktop widths. Exits 77 (skipped)
# when there is no Chromium to run.
#
#   browser.sh BRANTOR FULL_LEAGUE
# With PAGE_SHOTS=folder it also leaves a screenshot of every page there.
set -euo pipefail

BIN="$(realpath "$1")"
MAKER="$(realpath "$2")"
[[ -z "${PAGE_SHOTS:-}" ]] || PAGE_SHOTS="$(realpath -m "$PAGE_SHOTS")"
HERE="$(cd "$(dirname "$0")" && pwd)"
WIDTHS=(390 1024 1280)

skip() {
  echo "SKIP: $* (the export pages were not checked in a browser)"
  exit 77
}

browser="$(command -v chromium || true)"
[[ -n "$browser" ]] || skip "chromium is not installed (Debian package chromium)"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# One browser run with a fresh profile, its complaints in $WORK/$1.err; the
# sandbox needs a user other than root.
chromium_run() {
  local log="$WORK/$1.err" profile
  shift
  profile="$(mktemp -d "$WORK/profile.XXXXXX")"
  local flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
    --disable-component-update --disable-sync "--user-data-dir=$profile")
  [[ "$(id -u)" -ne 0 ]] || flags+=(--no-sandbox)
  local status=0
  timeout 60 "$browser" "${flags[@]}" "$@" 2>"$log" || status=$?
  rm -rf "$profile"
  return "$status"
}
complaint() { grep -v -e dbus -e '^$' "$WORK/$1.err" | tail -n 1; }

printf '<!DOCTYPE html><p id="probe">up</p>' >"$WORK/probe.htm"
chromium_run probe --dump-dom "file://$WORK/probe.htm" >"$WORK/probe.out" || true
grep -q '<p id="probe">up</p>' "$WORK/probe.out" || skip "chromium does not start here: $(complaint probe)"

"$MAKER" "$WORK/full"
"$MAKER" "$WORK/empty" --empty
"$MAKER" "$WORK/five" --scoring 5x5
"$MAKER" "$WORK/fourteen" --scoring R,HR,RBI,NSB,OBP,SLG,SO,W,L,SVH,K,ERA,WHIP,K/9
mkdir -p "$WORK/pages"
for league in full empty five fourteen; do
  for what in standings rosters transactions money history; do
    (cd "$WORK/$league" && "$BIN" export "$what" --html --date 10/01/1995 --out "$WORK/pages/$league-$what.html") ||
      { echo "FAIL: export $what of the $league league" >&2; exit 1; }
  done
done

# Headless Chromium keeps its window at least 500 pixels wide: each page is
# laid out in a frame of the width checked, inside a page of its own.
framed() {
  local width="$1" height="$2" text="$3"
  printf '<!DOCTYPE html><html><body style="margin:0"><iframe style="border:0;display:block" %s srcdoc="%s">%s\n' \
    "width=\"$width\" height=\"$height\"" "$(sed -e 's/&/\&amp;/g' -e 's/"/\&quot;/g' <<<"$text")" \
    '</iframe></body></html>'
}
window() { echo "$(($1 < 500 ? 500 : $1)),$2"; }

# Lays out one page at one width: $WORK/$run.ok, or its faults in $WORK/$run.faults.
check() {
  local page="$1" width="$2" name run verdict
  name="$(basename "$page" .html)"
  run="$name-$width"
  framed "$width" 900 "$(cat "$page" <(echo '<script>') "$HERE/check.js" <(echo '</script>'))" >"$WORK/$run.htm"
  chromium_run "$run" --window-size="$(window "$width" 900)" --dump-dom "file://$WORK/$run.htm" >"$WORK/$run.dom" ||
    true
  verdict="$(sed -n '/<pre id="verdict">/,/<\/pre>/p' "$WORK/$run.dom" | sed -e 's/.*<pre id="verdict">//' \
    -e 's/<\/pre>.*//' -e 's/&quot;/"/g' -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g')"
  if [[ -z "$verdict" ]]; then
    echo "FAIL: $name at $width pixels: no verdict from the browser ($(complaint "$run"))" >"$WORK/$run.faults"
  elif [[ "$(head -n 1 <<<"$verdict")" != "width $width" ]]; then
    echo "FAIL: $name was laid out at $(head -n 1 <<<"$verdict") instead of $width pixels" >"$WORK/$run.faults"
  elif [[ "$(tail -n +2 <<<"$verdict")" != ok ]]; then
    { echo "FAIL: $name at $width pixels:"; tail -n +2 <<<"$verdict" | sed 's/^/  /'; } >"$WORK/$run.faults"
  else
    touch "$WORK/$run.ok"
  fi
  if [[ -n "${PAGE_SHOTS:-}" && "$width" != 1024 ]]; then
    mkdir -p "$PAGE_SHOTS"
    framed "$width" 1600 "$(cat "$page")" >"$WORK/$run.shot.htm"
    chromium_run "$run.shot" --window-size="$(window "$width" 1600)" --screenshot="$PAGE_SHOTS/$run.png" \
      "file://$WORK/$run.shot.htm" >/dev/null || true
  fi
}

# A few browsers at a time; a run that ended without a verdict fails too.
runs=0
for page in "$WORK"/pages/*.html; do
  for width in "${WIDTHS[@]}"; do
    while (($(jobs -rp | wc -l) >= 6)); do wait -n || true; done
    check "$page" "$width" &
    runs=$((runs + 1))
  done
done
wait
if compgen -G "$WORK/*.faults" >/dev/null; then
  cat "$WORK"/*.faults >&2
  exit 1
fi
checked="$(find "$WORK" -maxdepth 1 -name '*.ok' | wc -l)"
((checked == runs)) || { echo "FAIL: $((runs - checked)) of $runs browser runs gave no verdict" >&2; exit 1; }
echo "ok: $(ls "$WORK/pages" | wc -l) pages at ${WIDTHS[*]} pixels"
