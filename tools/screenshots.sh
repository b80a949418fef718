#!/usr/bin/env bash
# Pictures of the program for the README: starts it on a virtual X server with a window
# manager (openbox), on a temporary home and a copy of the program folder (so the build's
# folder and the user's settings stay as they are), drives it with xdotool through the
# sign-in, the tutorial, the key drill, the sentence page with marks, a Korean long text,
# the game and the chart, and writes one PNG per view, cropped to the window, to docs/.
# Run it again whenever the look changes.
#
#   bash tools/screenshots.sh [program] [scale]
#
# program: the built executable (default build/app/quill-stroke); scale: QT_SCALE_FACTOR.
# Without a scale it runs twice: at scale 1 into docs/ (the README's pictures) and at
# scale 2 into docs/scale2/, where cut or blurred parts of a high-density screen show.
# Needs xvfb, openbox, xdotool, x11-utils and imagemagick:
#   apt-get install xvfb openbox xdotool x11-utils imagemagick
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/app/quill-stroke}
if [ -z "${2:-}" ]; then
    bash "$0" "$program" 1
    exec bash "$0" "$program" 2
fi
scale=$2
out=docs
[ "$scale" = 1 ] || out=docs/scale$scale
[ -x "$program" ] || { echo "no program at $program: build it first (bash tools/qs build)" >&2; exit 1; }
for tool in Xvfb openbox xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null ||
        { echo "$tool is missing: apt-get install xvfb openbox xdotool x11-utils imagemagick" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number from 90 up.
display=${QS_SHOT_DISPLAY:-}
if [ -z "$display" ]; then
    for n in $(seq 90 140); do
        [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
    done
fi
width=$(awk -v s="$scale" 'BEGIN { printf "%d", 1280 * (s > 1 ? s : 1) }')
height=$(awk -v s="$scale" 'BEGIN { printf "%d", 900 * (s > 1 ? s : 1) }')
Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break || sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# The program folder copied, so that nothing in the build's folder changes.
cp -r "$(dirname "$program")" "$work/app"
mkdir -p "$work/home/.config" "$work/home/.local/share"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    QT_SCALE_FACTOR="$scale" "$work/app/$(basename "$program")" >"$work/log" 2>&1 &
pids+=($!)

# Waits for a shown window of the program whose title is $1 and prints its id.
window() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --classname quill-stroke 2>/dev/null || true); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    echo "no window \"$1\" appeared" >&2
    cat "$work/log" >&2
    return 1
}

# Gives window $1 the keyboard focus, for the keys typed next.
focus() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
}

# Prints the id of a shown window titled $1 at once, or nothing.
shown() {
    local id
    for id in $(xdotool search --onlyvisible --classname quill-stroke 2>/dev/null || true); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    done
}

# Clicks at logical pixel x y inside window $1 (client area).
click() {
    xdotool mousemove --window "$1" "$(px "$2")" "$(px "$3")" click 1
    sleep 0.4
}
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# The top-level frame window that the window manager put around client window $1: its
# ancestor just below the root window.
frame_of() {
    local id=$1 parent root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    while :; do
        parent=$(xwininfo -children -id "$id" | awk '/Parent window id:/ { print $4 }')
        [ -z "$parent" ] || [ $((parent)) -eq $((root)) ] && break
        id=$parent
    done
    echo "$id"
}

# Writes docs/$2.png: window $1 with its frame, as the screen shows it.
shot() {
    sleep 0.6
    local frame geometry
    frame=$(frame_of "$1")
    geometry=$(xwininfo -id "$frame" | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { printf "%dx%d+%d+%d", w, h, x, y }')
    mkdir -p "$out"
    import -window root -crop "$geometry" +repage "$work/shot.png"
    # 256 colours, undithered: flat artwork and text stay clean at a third of the size.
    convert "$work/shot.png" -dither None -colors 256 -strip -define png:compression-level=9 \
        "PNG8:$out/$2.png"
    echo "wrote $out/$2.png ($geometry)"
}

# The sign-in: the start picture with an empty store leads to the user dialog, where a
# free slot asks for a name and a second click on it chooses that user.
# The start picture is a frameless window titled with the application's name.
splash=$(window "QStroke")
sleep 1
shot "$splash" signin
focus "$splash"
xdotool key Return
users=$(window "Choice User !")
sleep 0.5
[ -n "$(shown "Insert user.")" ] || click "$users" 80 25 # slot 1 asks for a name
focus "$(window "Insert user.")"
xdotool type --delay 40 "Mina"
xdotool key Return
sleep 0.5
focus "$users"
click "$users" 80 25 # and chooses that user
main=$(window "Quill-Stroke 1.01")
sleep 1
focus "$main"

# The page's top left inside the main window: centred in the client area between the mode
# bar (36 px), the options panel (68 px wide) and the bottom bar (31 px).
read -r ww wh < <(xwininfo -id "$main" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')
ww=$(awk -v v="$ww" -v s="$scale" 'BEGIN { printf "%d", v / s }')
wh=$(awk -v v="$wh" -v s="$scale" 'BEGIN { printf "%d", v / s }')
pageX=$(((ww - 68 - 540) / 2))
pageY=$((36 + (wh - 36 - 31 - 340) / 2))
page() { click "$main" $((pageX + $1)) $((pageY + $2)); }
mode() { # mode bar button 0..7
    local xs=(38 88 138 191 239 292 342 394)
    click "$main" "${xs[$1]}" 18
}

shot "$main" tutorial

mode 1
shot "$main" keydrill

mode 2
sleep 0.5
# A few keys, some of them likely wrong, so that the marks show both kinds.
xdotool type --delay 150 "tha"
shot "$main" sentence

# A Korean long text: the chooser lists the titles; the last ones are Korean. A Korean
# line starts in Hangul mode; typed with the Latin keys of the two-set layout.
mode 3
chooser=$(window "Select Sample")
focus "$chooser"
click "$chooser" 100 10
xdotool key End
sleep 0.3
click "$chooser" 278 11 # the choose button
sleep 1
# The last title, "할머니의 부엌", begins "할머니의 부엌": ㅎㅏㄹ ㅁㅓ ㄴㅣ ㅇㅢ, ㅂㅜ ㅇㅓㅋ.
# Typed at a learner's pace, these keys are what the status bar and the chart show.
xdotool type --delay 650 "gkfajsldml qndjz"
shot "$main" paragraph

mode 4
page 490 300 # Start
sleep 4
shot "$main" game

# Leaving a running game: the game says that it ends, and its game over; OK to each.
mode 5
sleep 0.5
for _ in 1 2 3 4; do
    box=""
    for id in $(xdotool search --onlyvisible --classname quill-stroke 2>/dev/null || true); do
        [ "$id" != "$main" ] && box=$id
    done
    [ -z "$box" ] && break
    focus "$box"
    xdotool key Return
    sleep 0.6
done
focus "$main"
mode 5
shot "$main" chart

mode 6
shot "$main" additem

focus "$main"
mode 7 # Exit
