#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what a desktop reads there (menu entry,
# icons, AppStream data, validated by desktop-file-validate and appstreamcli), then starts
# the installed program offscreen as a new user: it must show its first window and leave
# that user a copy of the practice files, with the installed files unchanged.
#
#   bash desktop/tests/install_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# What is installed where.
data=$prefix/share/quill-stroke
for f in "bin/quill-stroke" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$id.svg" "share/icons/hicolor/48x48/apps/$id.png" \
    "share/icons/hicolor/256x256/apps/$id.png"; do
    [ -s "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/quill-stroke" ] || fail "the program is not executable"
for f in sentence0.QSD sentence1.QSD sentence2.QSD sentence3.QSD sentence4.QSD sentence5.QSD \
    golden.QSD proverb.QSD game.QSD; do
    [ -s "$data/$f" ] || fail "practice file not installed: $f"
done
ls "$data"/*.QSL >/dev/null 2>&1 || fail "no long texts installed"
for f in SNDSTART SNDEND SNDKEY SNDWKEY SNDSTATUS SNDGAMEATTACK SNDGAMEWIZ SNDVAILD SNDGAMEDIE; do
    [ -s "$data/sounds/$f.wav" ] || fail "sound not installed: $f"
done
# PNG width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}'; }
for s in 48 256; do
    got=$(png_size "$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png")
    [ "$got" = "${s}x${s}" ] || fail "the ${s}x${s} icon is $got"
done

# Start-up stays light: the program links no audio library and no Qt module it does not
# use; its event-sound library is loaded only when the first sound plays.
linked=$(ldd "$prefix/bin/quill-stroke")
for lib in libQt6Multimedia libQt6Network libpulse libasound libcanberra libgst libavcodec; do
    ! grep -q "$lib" <<<"$linked" || fail "the program links $lib"
done

# The desktop's validators.
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli"
grep -qx "Exec=quill-stroke" "$prefix/share/applications/$id.desktop" || fail "Exec line"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "Icon line"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$prefix/share/metainfo/$id.metainfo.xml" || fail "launchable"

# The installed program, started by a new user (an empty home; XDG_DATA_HOME unset, so the
# copy goes to ~/.local/share/QStroke). The executable's folder may be writable here (the
# prefix is ours) but holds no practice files, so it is not the program folder.
before=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)
home=$work/home
mkdir -p "$home"
log=$work/log
env -u XDG_DATA_HOME HOME="$home" XDG_CONFIG_HOME="$home/.config" QS_REPORT_FIRST_WINDOW=1 \
    QT_QPA_PLATFORM=offscreen "$prefix/bin/quill-stroke" >/dev/null 2>"$log" &
pid=$!
for ((t = 0; t < 600; t++)); do # up to 60 s on a loaded machine
    grep -q '^first-window ' "$log" && break
    kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; fail "the installed program ended"; }
    sleep 0.1
done
grep -q '^first-window ' "$log" || { cat "$log" >&2; fail "no first window"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

copy=$home/.local/share/QStroke
[ -d "$copy" ] || fail "no user copy at $copy"
# The practice files are copied; the sounds are played where they are installed.
for f in "$data"/*; do
    [ -f "$f" ] || continue
    cmp -s "$f" "$copy/$(basename "$f")" || fail "not copied whole: $(basename "$f")"
done
files() { find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort; }
[ "$(files "$copy")" = "$(files "$data" | grep -vx sounds)" ] || fail "the user copy holds other files"
# Nothing was stored yet (no one signed in), so the store's file is not made yet; its
# folder is.
[ -d "$home/.config/QStroke" ] || fail "no settings folder"
[ ! -e "$home/.config/QStroke/QStroke.sqlite3" ] || fail "a store file made before any write"
after=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || fail "the installation changed"
[ -z "$(ls "$prefix/bin" | grep -v '^quill-stroke$')" ] || fail "files beside the program"
echo "install test passed"
