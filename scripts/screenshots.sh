#!/usr/bin/env bash
# Starts Velmora under Xvfb, drives it with the keyboard as a user would, and
# writes PNG screenshots of both windows into screenshots/:
#   main.png   the main window after circle 20, casts 3 and (307) Benediction
#   about.png  the About window
# Options:
#   --no-wm        no window manager (the windows have no frame)
#   --scale S      run at QT_SCALE_FACTOR=S; the files are named main@S.png, about@S.png
#   --lang L       run in language L (de: LANGUAGE=de, LC_ALL=de_DE.UTF-8); the files
#                  are named main-L.png, about-L.png (main-de@2.png at scale 2)
#   --build DIR    use the build in DIR (default build/default, built if needed)
set -euo pipefail
cd "$(dirname "$0")/.."

wm=openbox
scale=1
lang=
build=build/default
while [ $# -gt 0 ]; do
  case "$1" in
    --no-wm) wm=; shift ;;
    --scale) scale="$2"; shift 2 ;;
    --lang) lang="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    *) echo "unknown option: $1" >&2; exit 2 ;;
  esac
done

if [ ! -x "$build/ui/velmora" ]; then
  if [ "$build" = build/default ]; then
    cmake --preset default >/dev/null
  fi
  cmake --build "$build" --target velmora
fi

suffix=
[ -z "$lang" ] || suffix="-$lang"
[ "$scale" = 1 ] || suffix="$suffix@$scale"
# The About window's title in the language, to find it by, and the menus' access keys.
about_title='About Velmora'
spells_key=alt+s
about_key=alt+a
language_env=()
case "$lang" in
  '') ;;
  de)
    about_title='Über Velmora' spells_key=alt+z about_key=alt+b
    language_env=(LANGUAGE=de LC_ALL=de_DE.UTF-8)
    ;;
  *) echo "no About title known for language $lang" >&2; exit 2 ;;
esac
mkdir -p screenshots

pids=()
# The last started ends first: Velmora, then the window manager, then Xvfb.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

# The first free display number.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start on $DISPLAY" >&2; exit 1; }

if [ -n "$wm" ]; then
  "$wm" >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

env "${language_env[@]}" QT_SCALE_FACTOR="$scale" QT_QPA_PLATFORM=xcb "$build/ui/velmora" &
app=$!
pids+=($app)

main=$(xdotool search --sync --onlyvisible --all --pid "$app" --name '^Velmora$' | head -1)
sleep 0.5

# The whole window, frame included when there is one.
shoot() {
  local window=$1 file=$2
  if [ -n "$wm" ]; then import -frame -window "$window" "$file"; else import -window "$window" "$file"; fi
  echo "wrote $file"
}

xdotool type --delay 50 20
xdotool key Tab
xdotool type --delay 50 3
# Spells > Cleric Circle (300's) > (307) Benediction, by the keyboard.
xdotool key "$spells_key"
sleep 0.3
xdotool key Down Down Right
sleep 0.3
xdotool key Down Return
sleep 0.5
shoot "$main" "screenshots/main$suffix.png"

xdotool key "$about_key"
about=$(xdotool search --sync --onlyvisible --all --pid "$app" --name "^$about_title\$" | head -1)
sleep 0.5
shoot "$about" "screenshots/about$suffix.png"
if [ -n "$wm" ]; then
  xprop -id "$about" _NET_WM_STATE WM_TRANSIENT_FOR
fi

xdotool key Escape
xdotool search --sync --onlyvisible --all --pid "$app" --name '^Velmora$' >/dev/null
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
