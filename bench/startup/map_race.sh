#!/usr/bin/env bash
# Whether a program's window comes up when it is started at the same moment as the
# window manager, as a session's autostart starts them: TRIALS times a fresh Xvfb,
# openbox and the program started together; a trial counts when the window titled
# TITLE is mapped (viewable; any one of them) SECONDS later (6 unless told). Prints each trial and
# the count. openbox 3.6 loses a request to map that reaches it while it starts;
# velmora_bench_map_race_client shows that with no toolkit involved.
#
# Usage: bench/startup/map_race.sh TRIALS TITLE COMMAND...
#   bench/startup/map_race.sh 20 Velmora build/default/ui/velmora
#   bench/startup/map_race.sh 20 probe build/default/bench/startup/velmora_bench_map_race_client probe 25
set -euo pipefail
trials=${1:?usage: $0 TRIALS TITLE COMMAND...}
title=${2:?usage: $0 TRIALS TITLE COMMAND...}
shift 2
source "$(dirname "$0")/../../tests/desktop/x_session.sh"
require_commands Xvfb xauth mcookie openbox xdotool xwininfo
seconds=${SECONDS_TO_MAP:-6}

mapped=0
for ((trial = 1; trial <= trials; trial++)); do
  state=$(
    begin_session $((seconds + 30))
    start_display 1024 768 >/dev/null
    mkdir -m 700 "$session_dir/state"
    openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    session_pids+=($!)
    XDG_STATE_HOME="$session_dir/state" QT_QPA_PLATFORM=xcb "$@" >"$session_dir/program.log" 2>&1 &
    session_pids+=($!)
    sleep "$seconds"
    # A program may have more windows of that title that it never shows: the trial
    # counts when one of them is viewable.
    state=none
    for window in $(xdotool search --name "^${title}\$" 2>/dev/null || true); do
      state=$(xwininfo -id "$window" | sed -n 's/.*Map State: //p')
      [ "$state" != IsViewable ] || break
    done
    echo "$state"
  )
  echo "trial $trial: $state"
  [ "$state" != IsViewable ] || mapped=$((mapped + 1))
done
echo "mapped: $mapped of $trials"
