# Sourced by ./brantor: the league home as the screens need it. A verb only
# reads or changes the league that is there, so nothing here is done for one.

# Says why the program does not start, on standard error.
home_says() { echo "brantor: $*" >&2; }

# True when the folder is a league home (it holds brntr.cfg, in any case) or
# is being made one: it holds nothing, or nothing but the help file and the
# instructions a start before the installation copied there.
is_league_home() {
  local entry name
  for entry in "$1"/* "$1"/.*; do
    name="${entry##*/}"
    [[ "$name" == . || "$name" == .. || ! (-e "$entry" || -L "$entry") ]] && continue
    case "${name,,}" in
      brntr.cfg) return 0 ;;
      brntr.hlp | brntr.doc) ;;
      *) return 1 ;;
    esac
  done
  return 0
}

# Copies `from` to `to` when nothing of that name is there (a link, even one
# to nothing, is left alone: the program opens no file through a link). The
# copy is made beside it and renamed into place, so that a copy cut short
# never stands as the file.
copy_when_missing() {
  local from="$1" to="$2" part said=""
  [[ -e "$to" || -L "$to" ]] && return 0
  if part="$(mktemp "$to.XXXXXX" 2>&1)"; then
    # As a file the copy made itself would be, not mktemp's owner-only one.
    { chmod "$(printf '%o' $((0666 & ~0$(umask))))" "$part" && said="$(cp "$from" "$part" 2>&1)" &&
      mv -n -T "$part" "$to"; } 2>/dev/null || true
    rm -f "$part"
  else
    said="$part"
  fi
  [[ -e "$to" || -L "$to" ]] && return 0
  said="${said##*: }"
  home_says "could not copy ${to##*/} into ${to%/*}: ${said:-the copy failed}"
  return 1
}

# Makes the league home for the screens: a new folder when there is none, and
# the help file and instructions copied from `build` when they are missing, in
# a league home only. Fails, saying why, when the program cannot start there.
prepare_league_home() {
  local home="$1" build="$2" said file
  if [[ ! -e "$home" && ! -L "$home" ]]; then
    said="$(mkdir -p "$home" 2>&1)" || {
      home_says "the league home $home cannot be made: ${said##*: }"
      return 1
    }
  fi
  [[ -d "$home" ]] || {
    home_says "the league home $home is not a folder (BRANTOR_HOME names the league home)"
    return 1
  }
  # A folder that cannot be read is left to the program to name.
  [[ -r "$home" && -x "$home" ]] || return 0
  if ! is_league_home "$home"; then
    [[ -e "$home/brntr.hlp" ]] && return 0
    home_says "$home holds no league (no brntr.cfg) but other files: the help file is copied only into a league" \
      "home or a new or empty folder, so name one with BRANTOR_HOME"
    return 1
  fi
  for file in brntr.hlp brntr.doc; do
    copy_when_missing "$build/$file" "$home/$file" || true
  done
  if [[ -L "$home/brntr.hlp" ]]; then
    home_says "$home/brntr.hlp is a link, and the program opens no file through a link: put the file itself there"
    return 1
  fi
  return 0
}

# A verb given a league home that is not there: only a request for help runs
# without one.
verb_without_home() {
  local home="$1" arg
  shift
  [[ "${1:-}" == help ]] && return 0
  for arg in "$@"; do [[ "$arg" == --help || "$arg" == -h ]] && return 0; done
  if [[ -e "$home" || -L "$home" ]]; then
    home_says "the league home $home is not a folder (BRANTOR_HOME names the league home)"
  else
    home_says "there is no league in $home: no such folder (./brantor with no command installs one there)"
  fi
  return 1
}
