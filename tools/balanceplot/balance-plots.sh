#!/bin/sh
# Plays the five balance runs of docs/balance.md (100 days each, seed 1: the good, average and
# careless players buying the cheapest upgrade, the good and average players buying decorations
# first) with the balance simulator, then draws them with selvarine_balance_plot.
#
#   tools/balanceplot/balance-plots.sh [BUILD_DIR] [OUT_DIR] [PREFIX]
#
# BUILD_DIR defaults to build/dev, OUT_DIR to docs/balance, PREFIX to "" (e.g. "after-").
# The runs' CSVs stay in BUILD_DIR/balance-runs/.
set -eu
build=${1:-build/dev}
out=${2:-docs/balance}
prefix=${3:-}
days=100
seed=1
runs="$build/balance-runs"
mkdir -p "$runs"
play() { # player, purchase policy
    csv="$runs/$prefix$1-$2.csv"
    # A run that a check stops keeps the rows it played; the plots show those days.
    "$build/tools/balance/selvarine_balance" --days $days --player "$1" --buy "$2" --seed $seed \
        --csv "$csv" --quiet || echo "balance-plots: the $1/$2 run stopped early (see above)" >&2
}
play good cheapest
play average cheapest
play careless cheapest
play good decorations
play average decorations
"$build/tools/balanceplot/selvarine_balance_plot" --out "$out" --prefix "$prefix" \
    good="$runs/${prefix}good-cheapest.csv" average="$runs/${prefix}average-cheapest.csv" \
    careless="$runs/${prefix}careless-cheapest.csv" "good, decorations=$runs/${prefix}good-decorations.csv" \
    "average, decorations=$runs/${prefix}average-decorations.csv"
