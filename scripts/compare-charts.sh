#!/usr/bin/env bash
# Compares build/bin/lohmira-engine with the second reading of the flow charts
# (tests/charts/reference) on seeded random cases, for every chart variant.
#   scripts/compare-charts.sh [count] [seed]    count per variant, default 2000; seed default 1
# Exit status 0 only when every output of every case of every variant agrees.
set -uo pipefail
cd "$(dirname "$0")/.."
count="${1:-2000}"
seed="${2:-1}"
tool="${LOHMIRA_ENGINE:-build/bin/lohmira-engine}"
if [[ ! -x "$tool" ]]; then
    echo "compare-charts.sh: $tool not found; build it first (scripts/build.sh)" >&2
    exit 2
fi
failed=()
for variant in $(python3 tests/charts/reference/chart_interpreter.py --variants); do
    if ! python3 tests/charts/reference/compare.py --variant "$variant" --count "$count" \
            --seed "$seed" --tool "$tool"; then
        failed+=("$variant")
    fi
done
if ((${#failed[@]})); then
    echo "disagreements in ${#failed[@]} variants: ${failed[*]}"
    exit 1
fi
echo "every variant agrees ($count cases each, seed $seed)"
