#!/bin/sh
# Runs the built lohmira-engine as a user would: help, a computed line beside a
# refused one, and a bad option. Usage: engine_tool_smoke.sh <path to lohmira-engine>
tool=$1
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

help=$("$tool" --help)
status=$?
[ "$status" -eq 0 ] || fail "--help exits with $status"
case $help in
    *Example:*STKL*) ;;
    *) fail "--help shows no example" ;;
esac

# An annual wage of nothing is taxed with nothing; line 3 lacks the pay period.
output=$(printf '%s\n' '{"Year": 2004, "LZZ": 1, "STKL": 1}' '' '{"Year": 2004, "STKL": 1}' | "$tool")
status=$?
expected='{"BK": 0, "BKS": 0, "BKV": 0, "LSTLZZ": 0, "SOLZLZZ": 0, "SOLZS": 0, "SOLZV": 0, "STS": 0, "STV": 0}
{"line": 3, "error": "LZZ is missing; it must be an integer from 1 to 4"}'
[ "$output" = "$expected" ] || fail "unexpected output:
$output"
[ "$status" -eq 1 ] || fail "a refused line gives exit status $status, not 1"

"$tool" --no-such-option </dev/null >/dev/null 2>&1
status=$?
[ "$status" -eq 2 ] || fail "a bad option gives exit status $status, not 2"

[ "$failures" -eq 0 ]
