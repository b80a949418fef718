#!/usr/bin/env bash
# Start-up benchmark: starts the program N times (default 15) on a virtual X server, each
# time with a fresh, empty HOME and XDG_CONFIG_HOME (a first start: empty settings store),
# and reports the median time from launch to the first visible window and the program's
# resident memory (VmRSS) at that moment and one second later.
#
#   bash tools/bench_startup.sh [runs] [program]
#
# The program reports its first exposed window on stderr when QS_REPORT_FIRST_WINDOW is
# set; nothing else changes. Needs xvfb (xvfb-run) and a built program (bash tools/qs build).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-15}
program=${2:-build/app/quill-stroke}
[ -x "$program" ] || { echo "no program at $program: build it first (bash tools/qs build)" >&2; exit 1; }

if [ -z "${QS_BENCH_INNER:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb)" >&2; exit 1; }
    QS_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1280x900x24" bash "$0" "$runs" "$program"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
times=()
rss_first=()
rss_settled=()

for ((i = 1; i <= runs; i++)); do
    home="$work/home$i"
    mkdir -p "$home/.config"
    log="$work/log$i"
    : >"$log"
    start=$(date +%s%N)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" QS_REPORT_FIRST_WINDOW=1 \
        "$program" 2>"$log" >/dev/null &
    pid=$!
    line=""
    for ((t = 0; t < 2000; t++)); do # up to 20 s
        line=$(grep -m1 '^first-window ' "$log" || true)
        [ -n "$line" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    if [ -z "$line" ]; then
        echo "run $i: no window reported" >&2
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        continue
    fi
    read -r _ shown rss <<<"$line"
    sleep 1
    settled=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo "?")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    ms=$(((shown - start) / 1000000))
    times+=("$ms")
    rss_first+=("$rss")
    rss_settled+=("$settled")
    printf 'run %2d: first window after %4d ms, VmRSS %s kB (after 1 s: %s kB)\n' \
        "$i" "$ms" "$rss" "$settled"
done

[ ${#times[@]} -gt 0 ] || { echo "no run showed a window" >&2; exit 1; }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : int((a[NR / 2] + a[NR / 2 + 1]) / 2)}'; }
echo "runs: ${#times[@]}"
echo "median time to first visible window: $(median "${times[@]}") ms"
echo "median VmRSS at first window: $(median "${rss_first[@]}") kB"
echo "median VmRSS one second later: $(median "${rss_settled[@]}") kB"
