#!/usr/bin/env bash
# Start-up benchmark: this program beside its peers, in one interleaved run on a virtual X
# server. Each round starts, in a rotating order, this program, Debian's typing tutors
# tipp10 and tuxtype, and a bare Qt 6 program that shows one label (the floor), each with
# a fresh, empty home (HOME and the XDG folders): a first start. tuxtype is measured on its
# second start in that home, as its first one sets the home up; this program is measured
# both ways (quill-stroke-2nd: a start after a first one, on a store holding what a signed-in
# user leaves, written by bench/seed_store.cpp). For every start it takes the time from
# launch to the first window mapped on the display (seen the same way for all, by
# bench/first_map.c), and the resident memory (VmRSS) two seconds later. It reports the
# medians and the ratios that the start-up targets are stated in: against the bare Qt
# program, first window at most 1.2 times its time and memory at most 4 MiB above it.
#
#   bash tools/bench_startup.sh [rounds] [program]
#
# With QS_BENCH_BASELINE set to another build of the program (say, a copy of build/app from
# before a change), that build runs in the same rounds too, as "baseline" and "baseline-2nd"
# (the copy needs the sounds/ folder beside it, as build/app has). QS_BENCH_SERVERNUM
# picks the virtual X server's number (default: the first free one). QS_BENCH_PEERS=0 leaves
# the peers out: this program against the bare Qt floor only, in shorter rounds.
#
# The peers are installed here if missing (apt-get, for this benchmark only; the program
# does not depend on them). Our program also reports its first exposed window itself when
# QS_REPORT_FIRST_WINDOW is set; that figure is shown beside the mapped one. Needs xvfb and
# a built program (bash tools/qs build).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=${1:-15}
program=${2:-build/app/quill-stroke}
[ -x "$program" ] || { echo "no program at $program: build it first (bash tools/qs build)" >&2; exit 1; }
helpers=build/bench-startup
tipp10=/usr/bin/tipp10
tuxtype=/usr/games/tuxtype

if [ -z "${QS_BENCH_INNER:-}" ]; then
    need=()
    command -v xvfb-run >/dev/null || need+=(xvfb)
    if [ "${QS_BENCH_PEERS:-1}" != 0 ]; then
        [ -x "$tipp10" ] || need+=(tipp10)
        [ -x "$tuxtype" ] || need+=(tuxtype)
    fi
    [ -f /usr/include/X11/Xlib.h ] || need+=(libx11-dev)
    if [ ${#need[@]} -gt 0 ]; then
        as_root=(env DEBIAN_FRONTEND=noninteractive)
        [ "$(id -u)" -eq 0 ] || as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
        echo "Installing for the benchmark only: ${need[*]}"
        "${as_root[@]}" apt-get install -y --no-install-recommends "${need[@]}"
    fi
    mkdir -p "$helpers"
    if [ bench/first_map.c -nt "$helpers/first_map" ]; then
        cc -O2 -o "$helpers/first_map" bench/first_map.c -lX11
    fi
    if [ bench/seed_store.cpp -nt "$helpers/seed_store" ] ||
        [ build/shell/core/libqs_core.a -nt "$helpers/seed_store" ]; then
        [ -f build/shell/core/libqs_core.a ] || cmake --build build --target qs_core
        # shellcheck disable=SC2046
        c++ -std=c++20 -O2 -fPIC -I. -o "$helpers/seed_store" bench/seed_store.cpp \
            build/shell/core/libqs_core.a $(pkg-config --cflags --libs Qt6Core sqlite3)
    fi
    if [ bench/bare_label.cpp -nt "$helpers/bare_label" ]; then
        # shellcheck disable=SC2046
        c++ -std=c++20 -O2 -fPIC -o "$helpers/bare_label" bench/bare_label.cpp \
            $(pkg-config --cflags --libs Qt6Widgets)
    fi
    server=(-a)
    [ -z "${QS_BENCH_SERVERNUM:-}" ] || server=(-n "$QS_BENCH_SERVERNUM")
    QS_BENCH_INNER=1 exec xvfb-run "${server[@]}" -s "-screen 0 1280x900x24" \
        bash "$0" "$rounds" "$program"
fi

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

names=(quill-stroke quill-stroke-2nd bare-qt)
commands=("$program" "$program" "$helpers/bare_label")
if [ "${QS_BENCH_PEERS:-1}" != 0 ]; then
    names+=(tipp10 tuxtype)
    commands+=("$tipp10" "$tuxtype")
fi
if [ -n "${QS_BENCH_BASELINE:-}" ]; then
    names+=(baseline baseline-2nd)
    commands+=("$QS_BENCH_BASELINE" "$QS_BENCH_BASELINE")
fi
declare -A times rss

now_ns() { date +%s%N; }

# start COMMAND HOME: launches COMMAND in HOME and waits for its first mapped window;
# sets pid, and ms (launch to map) or ms="" when no window came.
start() {
    local home=$2 cmd=$1 log=$work/log
    mkdir -p "$home/.config" "$home/.local/share" "$home/.cache"
    local listen=$work/listen
    rm -f "$listen"
    "$helpers/first_map" 30 >"$listen" &
    local listener=$!
    until grep -q ready "$listen" 2>/dev/null; do sleep 0.005; done
    : >"$log"
    local t0
    t0=$(now_ns)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
        XDG_CACHE_HOME="$home/.cache" QS_REPORT_FIRST_WINDOW=1 \
        "$cmd" >/dev/null 2>"$log" &
    pid=$!
    ms=""
    exposed=""
    if wait "$listener"; then
        local mapped
        mapped=$(awk '/^first-map / {print $2}' "$listen")
        ms=$(((mapped - t0) / 1000000))
        local i line
        for ((i = 0; i < 100; i++)); do
            line=$(grep -m1 "^first-window " "$log" 2>/dev/null || true)
            if [ -n "$line" ]; then
                exposed=$((($(awk '{print $2}' <<<"$line") - t0) / 1000000))
                break
            fi
            # only this program reports it
            [ "$cmd" = "$program" ] || [ "$cmd" = "${QS_BENCH_BASELINE:-}" ] || break
            sleep 0.01
        done
    fi
}

stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 1; r <= rounds; r++)); do
    line="round $r:"
    for ((j = 0; j < ${#names[@]}; j++)); do
        k=$(((j + r) % ${#names[@]})) # a rotating order: no one always goes first
        name=${names[$k]}
        home=$work/home-$r-$name
        if [ "$name" = tuxtype ] || [ "${name%-2nd}" != "$name" ]; then
            start "${commands[$k]}" "$home" # the first start sets up the home
            sleep 0.5
            stop
        fi
        if [ "${name%-2nd}" != "$name" ]; then
            "$helpers/seed_store" "$home/.config/QStroke/QStroke.sqlite3"
        fi
        start "${commands[$k]}" "$home"
        if [ -z "$ms" ]; then
            line+=" $name no window;"
            stop
            continue
        fi
        sleep 2
        kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo "")
        stop
        times[$name]+="$ms "
        [ -n "$kb" ] && rss[$name]+="$kb "
        line+=" $name ${ms} ms${exposed:+ (exposed ${exposed} ms)} ${kb} kB;"
    done
    echo "$line"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {if (NR == 0) print ""; else print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
declare -A mt mr
for name in "${names[@]}"; do
    # shellcheck disable=SC2086
    mt[$name]=$(median ${times[$name]:-})
    # shellcheck disable=SC2086
    mr[$name]=$(median ${rss[$name]:-})
    printf '%-13s first window %6s ms   VmRSS 2 s later %8s kB (%s MiB)\n' "$name" \
        "${mt[$name]:-?}" "${mr[$name]:-?}" \
        "$([ -n "${mr[$name]}" ] && awk -v k="${mr[$name]}" 'BEGIN {printf "%.1f", k / 1024}')"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (a == "" || b == "" || b == 0) print "?"; else printf "%.2f", a / b}'; }
above() { awk -v a="$1" -v b="$2" 'BEGIN {if (a == "" || b == "") print "?"; else printf "%+.1f", (a - b) / 1024}'; }
for name in quill-stroke quill-stroke-2nd baseline baseline-2nd; do
    [ -n "${mt[$name]:-}" ] || continue
    printf '%-16s / bare Qt: first window %s (target <= 1.20), VmRSS %s MiB (target <= +4.0)\n' \
        "$name" "$(ratio "${mt[$name]}" "${mt[bare-qt]}")" "$(above "${mr[$name]}" "${mr[bare-qt]}")"
done
if [ "${QS_BENCH_PEERS:-1}" != 0 ]; then
    fastest=$(printf '%s\n' "${mt[tipp10]}" "${mt[tuxtype]}" | grep . | sort -n | head -1)
    echo "first window: quill-stroke / faster peer = $(ratio "${mt[quill-stroke]}" "$fastest")," \
        "quill-stroke-2nd / faster peer = $(ratio "${mt[quill-stroke-2nd]}" "$fastest")"
    echo "VmRSS: quill-stroke / tipp10 = $(ratio "${mr[quill-stroke]}" "${mr[tipp10]}")"
fi
