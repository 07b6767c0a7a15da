#!/usr/bin/env bash
# The long soak: builds the soak runner under AddressSanitizer and UndefinedBehaviorSanitizer
# (the asan preset) and plays a long run from a new install, printing the days per hour, the
# invariant checks made, the peak resident set and the verdict. See docs/soak.md.
#
#   tests/soak/long-soak.sh                          1000 days, seed 1, no time bound
#   tests/soak/long-soak.sh --days 200 --seed 7 --minutes 50 --preset dev --jobs 3
#
# Exit status: 0 when every invariant held and no sanitizer spoke, 1 otherwise, 2 for bad usage.
set -euo pipefail
cd "$(dirname "$0")/../.."

days=1000
seed=1
minutes=0
preset=asan
jobs=3
while [[ $# -gt 0 ]]; do
    case "$1" in
    --days) days=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --minutes) minutes=$2; shift 2 ;;
    --preset) preset=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
    esac
done

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$jobs" --target selvarine_soak resources

log="build/$preset/soak-days$days-seed$seed.log"
echo "long soak: $days days, seed $seed, preset $preset; log in $log"
# A sanitizer report stops the run at once, with its stack, in the log.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
set +e
"build/$preset/tests/soak/selvarine_soak" --days "$days" --seed "$seed" --minutes "$minutes" --progress 60 2>&1 |
    tee "$log"
status=${PIPESTATUS[0]}
set -e

if grep -qE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$log"; then
    echo "long soak: VERDICT: FAILED (a sanitizer report, see $log)"
    exit 1
fi
if [[ $status -ne 0 ]]; then
    echo "long soak: VERDICT: FAILED (exit status $status, see $log)"
    exit 1
fi
echo "long soak: VERDICT: PASSED"
