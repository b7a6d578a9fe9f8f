# shellcheck shell=bash
# The accessibility bus and the real screen reader (Orca) for the desktop tests.
# Sourced after x_session.sh, once start_display and start_session_bus have run.
#
# Orca runs with a fresh HOME and its settings in memory, so no user's settings are
# read or written. Its speech stays on (with speech off it would not present
# messages at all) but reaches no synthesiser: Speech Dispatcher is given an address
# where nothing listens and a start command that refuses, so Orca runs without a
# speech server. Every utterance it makes is still written to its debug log as a
# SPEECH OUTPUT line, which is what these functions read.

readonly bus_launcher=/usr/libexec/at-spi-bus-launcher
screen_reader_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# What every Orca test needs before it starts a session: the desktop tools, and a
# system Python that has both the accessibility client and Orca's own modules
# (orca_headless.py runs Orca from them and reads its debug log).
require_screen_reader() {
  require_commands Xvfb xauth mcookie openbox xdotool xprop dbus-daemon dbus-send orca
  [ -x /usr/bin/python3 ] || skip "no /usr/bin/python3"
  /usr/bin/python3 -c 'import pyatspi, orca.debug' 2>/dev/null ||
    skip "/usr/bin/python3 cannot import pyatspi and orca (python3-pyatspi, orca)"
}

a11y() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"
}

a11y_bus_named() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

# The launcher owns org.a11y.Bus on the session bus and starts the accessibility
# bus, on which the registry daemon is started on demand. Then the screen-reader
# flag is turned on, as a screen reader does when it starts: toolkits that watch
# it, Qt's among them, put their applications on the accessibility bus.
start_accessibility_bus() {
  [ -x "$bus_launcher" ] || skip "no $bus_launcher (at-spi2-core)"
  GSETTINGS_BACKEND=memory "$bus_launcher" --launch-immediately >"$session_dir/at-spi.log" 2>&1 &
  session_pids+=($!)
  # Asking org.a11y.Bus before the launcher owns it would have D-Bus start a second
  # launcher, so wait for the name first.
  wait_until 20 "the accessibility bus launcher is on the session bus" a11y_bus_named
  wait_until 20 "the accessibility bus is up" a11y org.a11y.Bus.GetAddress
  a11y org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null
  note "accessibility bus $(a11y org.a11y.Bus.GetAddress | sed -n 's/.*string "\(.*\)"/\1/p')"
}

# Orca's debug log holds an utterance as a SPEECH OUTPUT line: the text quoted,
# then its voice settings, as {...} or, from flat review, as [{...}]. A key Orca
# echoes is logged with a blank at the end of its text and one before the settings.
speech_log=""
speech_lines() {
  grep -a " - SPEECH OUTPUT: '" "$speech_log" 2>/dev/null || true
}
utterances() {
  sed "s/^.* - SPEECH OUTPUT: '\(.*\)'\( voice=[a-z]*\)\? *\[\?{.*}\]\?\$/\1/" | sed 's/ *$//'
}

# The utterances Orca has made so far, one a line, without the log's decoration.
spoken() {
  speech_lines | utterances
}

# words_since MARK: the utterances since MARK without the keys Orca echoed.
words_since() {
  speech_lines | tail -n "+$(($1 + 1))" | grep -av "' {" | utterances
}

# start_orca: Orca on the accessibility bus, ready once it has greeted the user and
# started listening to the registry. Not through /usr/bin/orca, which would kill or
# give way to every other Orca of this user (see orca_headless.py).
start_orca() {
  mkdir -m 700 "$session_dir/home"
  speech_log="$session_dir/orca-debug.out"
  HOME="$session_dir/home" GSETTINGS_BACKEND=memory \
    SPEECHD_ADDRESS="unix_socket:$session_dir/no-speech-dispatcher" SPEECHD_CMD=/bin/false \
    /usr/bin/python3 "$screen_reader_here/orca_headless.py" "$speech_log" >"$session_dir/orca.log" 2>&1 &
  session_pids+=($!)
  wait_until 60 "Orca is listening" grep -q 'ORCA: Starting ATSPI registry' "$speech_log"
  note "Orca $(/usr/bin/python3 -c 'from orca.orca_platform import version; print(version)') is listening"
}

# The number of utterances so far: a mark from which heard_since reads.
speech_mark() {
  spoken | wc -l
}

# heard_since MARK: the utterances since MARK, one a line.
heard_since() {
  spoken | tail -n "+$(($1 + 1))"
}

# speech_settles: waits until Orca has said nothing new for half a second (at most
# 10 s), so that what a key press made it say is all in the log.
speech_settles() {
  local last now quiet=0 tries=100
  last=$(speech_mark)
  while ((tries-- > 0 && quiet < 5)); do
    sleep 0.1
    now=$(speech_mark)
    if [ "$now" -eq "$last" ]; then
      quiet=$((quiet + 1))
    else
      quiet=0
      last=$now
    fi
  done
}

# The mark from which a test's current step reads what Orca said.
mark=0

# said: the utterances of the current step, indented, for a failure message.
said() {
  heard_since "$mark" | sed 's/^/     /'
}

# press KEY...: each key in turn, once Orca has fallen quiet. Qt hands every key
# to the screen reader first and waits for its answer, so keys pressed while Orca
# is busy can arrive late.
press() {
  local key
  for key; do
    speech_settles
    case $key in
      alt+?)
        # The modifier is held down while the key goes down and up, with time
        # between them, as a hand does it.
        xdotool keydown Alt_L
        sleep 0.2
        xdotool key "${key#alt+}"
        sleep 0.2
        xdotool keyup Alt_L
        ;;
      *) xdotool key "$key" ;;
    esac
  done
}

# step DESCRIPTION: the utterances from here on count as this step's.
step() {
  speech_settles
  mark=$(speech_mark)
  note "$1"
}

# The length of Orca's debug log: a mark from which log_since reads.
log_mark() {
  wc -l <"$speech_log"
}

# log_since MARK: what Orca has logged since MARK.
log_since() {
  tail -n "+$(($1 + 1))" "$speech_log"
}

# start_orca_session SECONDS: the private desktop an Orca test runs in, stopping
# itself after SECONDS: the display, openbox, the session and accessibility buses,
# and Orca listening on them.
start_orca_session() {
  begin_session "$1"
  start_display 1024 768
  start_openbox
  start_session_bus
  start_accessibility_bus
  start_orca
  [ -z "${KEEP_SESSION_DIR:-}" ] || note "session folder $session_dir (kept)"
}

# utterances_in_order HOW MARK WANTED...: true when the utterances since MARK hold
# each WANTED in turn, in that order (others may come between them). HOW is
# "matching" (each WANTED an extended regular expression) or "exactly" (each a
# whole utterance, to the letter).
utterances_in_order() {
  local exact=0 from=$2
  if [ "$1" = exactly ]; then exact=1; fi
  shift 2
  heard_since "$from" | awk -v exact="$exact" -v want="$(printf '%s\n' "$@")" '
    BEGIN { n = split(want, w, "\n"); i = 1 }
    i <= n && (exact ? $0 == w[i] : $0 ~ w[i]) { i++ }
    END { exit (i > n) ? 0 : 1 }'
}

# hears_in_order SECONDS HOW WANTED...: waits up to SECONDS for the current step's
# utterances to hold each WANTED in that order (HOW as for utterances_in_order), and
# fails with what was wanted and all that Orca said in the step when they do not.
hears_in_order() {
  local seconds=$1 how=$2 wanted
  shift 2
  if ! poll_until "$seconds" utterances_in_order "$how" "$mark" "$@"; then
    echo "wanted, in this order:" >&2
    for wanted; do
      if [ "$how" = exactly ]; then echo "     $wanted"; else echo "     /$wanted/"; fi
    done >&2
    echo "Orca said:" >&2
    said >&2
    fail "Orca did not say what was wanted"
  fi
}

# said_times PATTERN: how many of the current step's utterances match the extended
# regular expression.
said_times() {
  heard_since "$mark" | grep -cE -- "$1" || true
}

# said_times_exactly UTTERANCE: how many of the current step's utterances are it.
said_times_exactly() {
  heard_since "$mark" | grep -cFx -- "$1" || true
}

# each_said_once HOW WANTED...: fails unless each WANTED (HOW as for
# utterances_in_order) is in exactly one of the current step's utterances. Called
# once Orca has fallen quiet, so that a repeat still on its way is counted.
each_said_once() {
  local how=$1 wanted count
  shift
  for wanted; do
    if [ "$how" = exactly ]; then
      count=$(said_times_exactly "$wanted")
      [ "$count" -eq 1 ] || { said >&2; fail "Orca said '$wanted' $count times"; }
    else
      count=$(said_times "$wanted")
      [ "$count" -eq 1 ] || { said >&2; fail "Orca said $count utterances matching /$wanted/"; }
    fi
  done
}

# hears_each_once SECONDS HOW WANTED...: hears_in_order, then, once Orca has fallen
# quiet, each_said_once.
hears_each_once() {
  local seconds=$1 how=$2
  shift 2
  hears_in_order "$seconds" "$how" "$@"
  speech_settles
  each_said_once "$how" "$@"
}

# said_matching PATTERN: one of the current step's utterances matches the extended
# regular expression.
said_matching() {
  heard_since "$mark" | grep -qE -- "$1"
}

# hears_within SECONDS PATTERN: waits up to SECONDS for an utterance of the current
# step that matches, and fails with all that Orca said in the step when none comes.
hears_within() {
  if ! poll_until "$1" said_matching "$2"; then
    echo "Orca said:" >&2
    said >&2
    fail "Orca said nothing matching /$2/"
  fi
}

# never_said PATTERN: once Orca has fallen quiet, none of the current step's
# utterances matches.
never_said() {
  speech_settles
  if said_matching "$1"; then
    said >&2
    fail "Orca said something matching /$1/"
  fi
}

# record_bus NAME: records the accessibility bus, as a screen reader sees it, into
# the session's NAME.bus from now on; ready once the recorder is on the bus.
bus_record=""
bus_recorder=""
record_bus() {
  local address
  address=$(a11y org.a11y.Bus.GetAddress | sed -n 's/.*string "\(.*\)"/\1/p')
  bus_record="$session_dir/$1.bus"
  dbus-monitor --address "$address" --monitor >"$bus_record" 2>&1 &
  bus_recorder=$!
  session_pids+=("$bus_recorder")
  wait_until 10 "the accessibility bus is recorded" grep -q NameAcquired "$bus_record"
}

# told_window_alone: once a window of the program has been activated and Orca has
# read what has the focus in it, stops the record and fails unless all the program
# told the screen reader from the record's start to that activation was the
# window's own showing (no child's showing and no focus, each of which Orca works
# through before it reads the window), and unless one focus came after it, for what
# has the focus (not a list's before its row's).
told_window_alone() {
  local told activated others after
  kill "$bus_recorder" 2>/dev/null || true
  told=$(/usr/bin/python3 "$screen_reader_here/bus_before_activation.py" "$bus_record")
  activated=$(sed -n 's/^activate //p' <<<"$told")
  [ -n "$activated" ] || fail "no window was activated in $bus_record"
  others=$(grep -v -e "^activate " -e "^showing $activated\$" -e "^focus-after " <<<"$told" || true)
  [ -z "$others" ] || fail "before its window's activation the program told the screen reader: $(tr '\n' ' ' <<<"$others")"
  after=$(grep -c "^focus-after " <<<"$told" || true)
  [ "$after" -eq 1 ] || fail "$after focus events after the window's activation: $(grep "^focus-after " <<<"$told" | tr '\n' ' ')"
}
