#!/usr/bin/env bash
# Starts Velmora under Xvfb, drives it with the keyboard as a user would, and
# writes PNG screenshots of both windows into screenshots/:
#   main.png     the main window after circle 20, casts 3 and (307) Benediction
#   about.png    the About window
#   failure.png  the message of a choice that cannot be computed (casts "abc")
#   track.png    the Track a Cast window (Ctrl+T after the result)
#   track-label.png  Track a Cast saying why a label is not taken
#   timers.png   the Timers window with that cast's two timers (Ctrl+Shift+T)
# Options:
#   --no-wm            no window manager (the windows have no frame)
#   --scale S          run at QT_SCALE_FACTOR=S (1, 1.5, 2, 3 ...)
#   --lang L           run in language L (de: LANGUAGE=de, LC_ALL=de_DE.UTF-8)
#   --locale L         run under LC_ALL=L only, such as de_DE.UTF-8: its decimal
#                      mark, and the language the program takes from it (German
#                      under de_DE.UTF-8) unless --lang says another
#   --palette P        light (the default palette) or dark (a dark theme's palette,
#                      through the test build's velmora_dark_palette)
#   --entries C N      type circle level C and casts N instead of 20 and 3 (a decimal
#                      point is typed as the locale's mark; either may be negative)
#   --spell KEYS       the keys after the Spells menu's access key that choose the spell
#                      (default "Down Down Right Down Return": (307) Benediction)
#   --name NAME        write main-NAME.png, about-NAME.png and failure-NAME.png
#   --all              every combination of scale 1, 1.5, 2, 3, the light and the dark
#                      palette, English and German, with ordinary and with long results,
#                      each file named for its settings
#   --build DIR        use the build in DIR (default build/default, built if needed)
# Without --name the files are named for the settings that differ from the defaults:
# main-de@2.png at scale 2 in German, main@1.5-dark.png, main-100-100000.png.
set -euo pipefail
cd "$(dirname "$0")/.."

wm=openbox
scale=1
lang=
locale=
palette=light
circle=20
casts=3
spell_keys="Down Down Right Down Return"
name=
build=build/default
all=
while [ $# -gt 0 ]; do
  case "$1" in
    --no-wm) wm=; shift ;;
    --scale) scale="$2"; shift 2 ;;
    --lang) lang="$2"; shift 2 ;;
    --locale) locale="$2"; shift 2 ;;
    --palette) palette="$2"; shift 2 ;;
    --entries) circle="$2"; casts="$3"; shift 3 ;;
    --spell) spell_keys="$2"; shift 2 ;;
    --name) name="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --all) all=1; shift ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done
case "$palette" in light | dark) ;; *) echo "--palette is light or dark" >&2; exit 2 ;; esac

if [ -n "$all" ]; then
  extra=(--build "$build")
  [ -n "$wm" ] || extra+=(--no-wm)
  for s in 1 1.5 2 3; do
    for p in light dark; do
      for l in en de; do
        tag="$s-$p-$l"
        language=()
        [ "$l" = en ] || language=(--lang "$l")
        "$0" "${extra[@]}" "${language[@]}" --scale "$s" --palette "$p" --name "$tag"
        # Long results: (307) at circle 100 with 100000 casts (a 7-digit total), and
        # (120) at circle 1e17, whose mana 1.66666666666667E+16 would run past the window.
        "$0" "${extra[@]}" "${language[@]}" --scale "$s" --palette "$p" --entries 100 100000 \
          --name "$tag-long-total"
        "$0" "${extra[@]}" "${language[@]}" --scale "$s" --palette "$p" --entries 1e17 3 \
          --spell "Right Down Down Down Down Down Down Return" --name "$tag-long-mana"
      done
    done
  done
  exit 0
fi

program=$build/ui/velmora
target=velmora
if [ "$palette" = dark ]; then
  program=$build/tests/ui/velmora_dark_palette
  target=velmora_dark_palette
fi

if [ ! -x "$program" ]; then
  if [ "$build" = build/default ]; then
    cmake --preset default >/dev/null
  fi
  cmake --build "$build" --target "$target"
fi

if [ -n "$name" ]; then
  suffix="-$name"
else
  suffix=
  [ -z "$lang" ] || suffix="-$lang"
  [ "$scale" = 1 ] || suffix="$suffix@$scale"
  [ "$palette" = light ] || suffix="$suffix-$palette"
  [ -z "$locale" ] || suffix="$suffix-${locale%%.*}"
  [ "$circle $casts" = "20 3" ] || suffix="$suffix-$circle-$casts"
fi
# The program takes its language from LANGUAGE, else from the locale: without
# --lang, a locale's own language is the one it shows (German under de_DE.UTF-8,
# English where it has no translation), and an inherited LANGUAGE must not choose
# another.
unset LANGUAGE
shown_lang=$lang
if [ -z "$shown_lang" ] && [ -n "$locale" ]; then
  case "$locale" in de | de_* | de.* | de@*) shown_lang=de ;; esac
fi
# The About window's title in the language, to find it by, and the menus' access keys.
about_title='About Velmora'
track_title='Track a Cast'
timers_title='Velmora Timers'
spells_key=alt+s
about_key=alt+a
language_env=()
case "$shown_lang" in
  '') ;;
  de)
    about_title='Über Velmora' spells_key=alt+z about_key=alt+b
    track_title='Zauber verfolgen' timers_title='Velmora-Timer'
    ;;
  *) echo "no About title known for language $shown_lang" >&2; exit 2 ;;
esac
[ "$lang" != de ] || language_env=(LANGUAGE=de LC_ALL=de_DE.UTF-8)
[ -z "$locale" ] || language_env+=(LC_ALL="$locale")
mkdir -p screenshots

pids=()
# The last started ends first: Velmora, then the window manager, then Xvfb.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  [ -z "${state_home:-}" ] || rm -rf "$state_home"
}
trap cleanup EXIT

# The first free display number.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
# Large enough for the windows at scale 3.
Xvfb "$DISPLAY" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY" >&2; exit 1; }

if [ -n "$wm" ]; then
  "$wm" >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

# Timers tracked here are kept in a state folder of their own, never the user's.
state_home=$(mktemp -d)
env "${language_env[@]}" XDG_STATE_HOME="$state_home" QT_SCALE_FACTOR="$scale" QT_QPA_PLATFORM=xcb "$program" &
app=$!
pids+=("$app")

main=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$app" --name '^Velmora$' | head -1) ||
  { echo "Velmora's main window did not appear" >&2; exit 1; }
sleep 0.5

# The whole window, frame included when there is one.
shoot() {
  local window=$1 file=$2
  if [ -n "$wm" ]; then import -frame -window "$window" "$file"; else import -window "$window" "$file"; fi
  echo "wrote $file"
}

# A decimal point is typed as the locale's mark.
program_locale=C.UTF-8
for assignment in "${language_env[@]}"; do
  case "$assignment" in LC_ALL=*) program_locale=${assignment#LC_ALL=} ;; esac
done
mark=$(LC_ALL=$program_locale locale decimal_point 2>/dev/null || echo .)
# "--" before the text, which may begin with a minus sign ("-5").
xdotool type --delay 50 -- "${circle//./$mark}"
xdotool key Tab
xdotool type --delay 50 -- "${casts//./$mark}"
# The spell by the keyboard, one key at a time as a user presses them.
xdotool key "$spells_key"
sleep 0.3
for key in $spell_keys; do
  xdotool key "$key"
  sleep 0.15
done
sleep 0.5
shoot "$main" "screenshots/main$suffix.png"

xdotool key "$about_key"
about=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$app" --name "^$about_title\$" | head -1) ||
  { echo "no About window titled '$about_title' appeared" >&2; exit 1; }
sleep 0.5
shoot "$about" "screenshots/about$suffix.png"
if [ -n "$wm" ]; then
  xprop -id "$about" _NET_WM_STATE WM_TRANSIENT_FOR
fi

xdotool key Escape
timeout 20 xdotool search --sync --onlyvisible --all --pid "$app" --name '^Velmora$' >/dev/null
sleep 0.3

# A failure: the focus is back in the field it was in, with its text selected, so
# the letters replace it; the message box is the second visible window titled Velmora.
xdotool type --delay 50 -- abc
xdotool key "$spells_key"
sleep 0.3
for key in $spell_keys; do
  xdotool key "$key"
  sleep 0.15
done
failure=
for _ in $(seq 50); do
  failure=$(xdotool search --onlyvisible --all --pid "$app" --name '^Velmora$' 2>/dev/null | grep -vx "$main" | head -1 || true)
  [ -z "$failure" ] || break
  sleep 0.1
done
[ -n "$failure" ] || { echo "no failure message appeared" >&2; exit 1; }
sleep 0.5
shoot "$failure" "screenshots/failure$suffix.png"
xdotool key Return
sleep 0.3

# Tracking the cast of the result, for Ann, and the Timers window with its two timers.
xdotool key ctrl+t
track=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$app" --name "^$track_title\$" | head -1)
sleep 0.5
shoot "$track" "screenshots/track$suffix.png"
# A label that would not show as typed (a Hangul filler after it) is said under the field.
xdotool type --delay 50 $'Ann\u3164'
xdotool key Return
sleep 0.5
shoot "$track" "screenshots/track-label$suffix.png"
xdotool key ctrl+a BackSpace
xdotool type --delay 50 Ann
xdotool key Return
sleep 0.5
xdotool key ctrl+shift+t
timers=$(timeout 20 xdotool search --sync --onlyvisible --all --pid "$app" --name "^$timers_title\$" | head -1)
sleep 1.2
shoot "$timers" "screenshots/timers$suffix.png"
xdotool key Escape
sleep 0.3

if [ -n "$wm" ]; then
  # The window manager's close (Alt+F4 in openbox) must end the program.
  xdotool windowactivate --sync "$main" key alt+F4
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    echo "Velmora did not end when its main window closed" >&2
    exit 1
  fi
fi
