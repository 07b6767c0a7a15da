#!/bin/sh
# The balance sweep of docs/balance.md: every player (good, average, careless) with every buying
# policy (cheapest, decorations first), SEEDS seeds each (default 20), DAYS days long (default
# 100), played by the balance simulator in parallel on every core, then drawn by
# selvarine_balance_plot as medians with 10 to 90 % bands, with the first week in a figure of its own.
#
#   tools/balanceplot/balance-plots.sh [BUILD_DIR] [OUT_DIR] [PREFIX] [BEFORE_RUNS]
#
# BUILD_DIR defaults to build/dev, OUT_DIR to docs/balance, PREFIX to "". The runs' CSVs stay in
# BUILD_DIR/balance-runs/PREFIX/. BEFORE_RUNS, a folder of an earlier sweep's CSVs (e.g. on the
# tables before a change), puts those runs in the same figures, dashed. The first week's medians
# are printed as a Markdown table. RESOURCES names another Resources folder for the runs (e.g. a
# copy with a table as it was, to make BEFORE_RUNS).
set -eu
build=${1:-build/dev}
out=${2:-docs/balance}
prefix=${3:-}
before=${4:-}
days=${DAYS:-100}
seeds=${SEEDS:-20}
runs="$build/balance-runs/${prefix:-sweep}"
simulator="$build/tools/balance/selvarine_balance"
mkdir -p "$runs"
# The machine may be shared: the load before and after the runs goes with their time.
load() { cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo "?"; }
load_before=$(load)
start=$(date +%s.%N)
for player in good average careless; do
    for buy in cheapest decorations; do
        seed=1
        while [ "$seed" -le "$seeds" ]; do
            echo "$player $buy $seed"
            seed=$((seed + 1))
        done
    done
done | xargs -P "$(nproc)" -n 3 sh -c '
    # A run that a check stops keeps the rows it played; the plots show those days.
    "$0" --days "$1" --player "$4" --buy "$5" --seed "$6" --csv "$2/$4-$5-$6.csv" --quiet ${3:+--resources "$3"} ||
        echo "balance-plots: the $4/$5 run of seed $6 stopped early (see above)" >&2
' "$simulator" "$days" "$runs" "${RESOURCES:-}"
end=$(date +%s.%N)
# CPU seconds of the runs: the shell's children (user and system) as `times` reports them,
# asked in this shell (a command substitution would ask a subshell without children).
times > "$runs/.times"
cpu=$(sed -n 2p "$runs/.times" | awk '{
    total = 0
    for (i = 1; i <= 2; ++i) { split($i, t, "m"); total += t[1] * 60 + t[2] }
    printf "%.0f", total }')
runs_made=$((3 * 2 * seeds))
echo "balance-plots: $runs_made runs of $days days in $(echo "$end - $start" | bc) s on $(nproc) cores" \
    "(load $load_before -> $(load)), $cpu CPU s, $(awk "BEGIN { printf \"%.1f\", $cpu / $runs_made }") a run" >&2

# LABEL=FILE for every run of a folder, labelled "player, policy".
labelled() {
    for csv in "$1"/*.csv; do
        name=$(basename "$csv" .csv)
        player=${name%%-*}
        rest=${name#*-}
        echo "$player, ${rest%%-*}=$csv"
    done
}
set --
for run in $(labelled "$runs" | tr ' ' '~'); do set -- "$@" "$(echo "$run" | tr '~' ' ')"; done
if [ -n "$before" ]; then
    set -- "$@" --before
    for run in $(labelled "$before" | tr ' ' '~'); do set -- "$@" "$(echo "$run" | tr '~' ' ')"; done
fi
"$build/tools/balanceplot/selvarine_balance_plot" --out "$out" --prefix "$prefix" --first-week-table \
    --note "median of $seeds seeds, band 10-90 %" "$@"
