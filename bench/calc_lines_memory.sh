#!/usr/bin/env bash
# Peak memory of lohmira-calc --jsonl over 1 million and 10 million mixed lines
# (a block of 100,000 lines of 2002 to 2006 sent again and again), measured with
# /usr/bin/time -v: the maximum resident size must stay flat, however many lines.
#   bench/calc_lines_memory.sh [MILLIONS...]   (default 1 10; run after building with the default preset)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=build/bin/lohmira-calc
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Amounts as typed texts and as numbers, a thousands point now and then (a
# warning), every tax class, church tax, both methods.
awk 'BEGIN {
  srand(2026)
  split("I II III IV V VI", classes, " ")
  split("none 8 9 keine", churches, " ")
  for (i = 0; i < 100000; i++) {
    year = 2002 + int(rand() * 5)
    severance = rand() < 0.1 ? sprintf("\"%d.%03d\"", int(rand() * 250), int(rand() * 1000)) \
                             : sprintf("%d", int(rand() * 250000))
    line = sprintf("{\"year\": %d, \"wage\": \"%d,%02d\", \"severance\": %s", year,
                   8000 + int(rand() * 150000), int(rand() * 100), severance)
    line = line sprintf(", \"service_years\": %d, \"birth\": \"%d.%d.%d\"", int(rand() * 40),
                        1 + int(rand() * 28), 1 + int(rand() * 12), 1935 + int(rand() * 50))
    line = line sprintf(", \"tax_class\": \"%s\", \"church\": \"%s\"", classes[1 + int(rand() * 6)],
                        churches[1 + int(rand() * 4)])
    line = line (rand() < 0.5 ? ", \"social_insurance\": true" : ", \"social_insurance\": \"no\"")
    line = line (rand() < 0.5 ? ", \"method\": \"fifth\"" : ", \"method\": \"full\"")
    if (rand() < 0.25) line = line sprintf(", \"allowances\": \"%d,50\"", int(rand() * 5000))
    print line sprintf(", \"today\": \"%d-0%d-15\"}", year, 1 + int(rand() * 9))
  }
}' >"$work/block.jsonl"

sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 10)
for millions in "${sizes[@]}"; do
  for ((i = 0; i < millions * 10; i++)); do cat "$work/block.jsonl"; done |
    /usr/bin/time -v -o "$work/time" "$tool" --jsonl >/dev/null 2>&1
  kilobytes=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time")
  seconds=$(awk -F': ' '/Elapsed \(wall clock\) time/ { print $2 }' "$work/time")
  echo "$millions million lines: maximum resident size $kilobytes KiB, elapsed $seconds"
done
