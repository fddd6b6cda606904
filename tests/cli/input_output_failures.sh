#!/bin/sh
# The built tools when their output cannot be written or their input cannot be
# read: a message on standard error and exit status 2, never a silent success.
# Usage: input_output_failures.sh <lohmira-engine> <lohmira-calc>
engine=$1
calc=$2
failures=0
line='{"Year": 2006, "LZZ": 1, "STKL": 1, "RE4": 5000000}'
calc_args='--birth 1.1.1950 --today 2006-05-10 --severance 100000'

# expect <description> <stderr text> <command...>: the command must exit with 2
# and say the text on standard error.
expect() {
    what=$1
    text=$2
    shift 2
    err=$("$@" 2>&1 >/dev/null)
    status=$?
    [ "$status" -eq 2 ] || { echo "FAIL: $what: exit status $status, not 2" >&2; failures=$((failures + 1)); }
    case $err in
        *"$text"*) ;;
        *) echo "FAIL: $what: standard error lacks '$text': $err" >&2; failures=$((failures + 1)) ;;
    esac
}

if [ -w /dev/full ]; then
    expect "engine to a full disk" "cannot write the results" sh -c "echo '$line' | '$engine' >/dev/full"
    for form in "" --json --compare; do
        expect "calc $form to a full disk" "cannot write the results" sh -c "'$calc' $calc_args $form >/dev/full"
    done
    expect "calc --jsonl to a full disk" "cannot write the results" \
        sh -c "echo '{\"birth\": \"1.1.1950\"}' | '$calc' --jsonl >/dev/full"
fi
expect "engine with standard output closed" "cannot write the results" sh -c "echo '$line' | '$engine' >&-"
expect "calc with standard output closed" "cannot write the results" sh -c "'$calc' $calc_args >&-"
expect "engine with standard input closed" "cannot read the input" sh -c "'$engine' <&-"
expect "calc --jsonl with standard input closed" "cannot read the input" sh -c "'$calc' --jsonl <&-"

[ "$failures" -eq 0 ]
