#!/bin/sh
# The built tools when their output cannot be written, their input cannot be
# read or memory runs out: a message on standard error and exit status 2, never
# a silent success or an abort.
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
    expect "engine --help to a full disk" "cannot write the results" sh -c "'$engine' --help >/dev/full"
    expect "calc --help to a full disk" "cannot write the results" sh -c "'$calc' --help >/dev/full"
fi
expect "engine --help with standard output closed" "cannot write the results" sh -c "'$engine' --help >&-"
expect "engine with standard output closed" "cannot write the results" sh -c "echo '$line' | '$engine' >&-"
expect "calc with standard output closed" "cannot write the results" sh -c "'$calc' $calc_args >&-"
expect "engine with standard input closed" "cannot read the input" sh -c "'$engine' <&-"
expect "calc --jsonl with standard input closed" "cannot read the input" sh -c "'$calc' --jsonl <&-"

# A line that does not fit into the memory the tool may use (its bound raised
# far beyond it): the answer before it stays, and the tool says why it stops.
# Builds whose sanitizers reserve more address space than the limit cannot
# start under it at all; they skip this part.
limit=60000000
if command -v prlimit >/dev/null 2>&1 &&
    echo "$line" | prlimit --as=$limit "$engine" >/dev/null 2>&1 &&
    echo '{"birth": "1.1.1950"}' | prlimit --as=$limit "$calc" --jsonl >/dev/null 2>&1; then
    huge_line() { echo "$1"; head -c 50000000 /dev/zero; echo; echo "$1"; }
    errfile=$(mktemp)
    for tool in engine calc; do
        if [ $tool = engine ]; then
            out=$(huge_line "$line" | prlimit --as=$limit "$engine" --max-line-bytes 1000000000 2>"$errfile")
        else
            out=$(huge_line '{"birth": "1.1.1950"}' |
                prlimit --as=$limit "$calc" --jsonl --max-line-bytes 1000000000 2>"$errfile")
        fi
        status=$?
        err=$(cat "$errfile")
        [ "$status" -eq 2 ] || { echo "FAIL: $tool out of memory: exit status $status, not 2" >&2; failures=$((failures + 1)); }
        case $err in
            *"line 2 is too large for the available memory"*) ;;
            *) echo "FAIL: $tool out of memory: standard error says: $err" >&2; failures=$((failures + 1)) ;;
        esac
        [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] && [ -n "$out" ] ||
            { echo "FAIL: $tool out of memory: the first answer is not kept alone: $out" >&2; failures=$((failures + 1)); }
    done
    rm -f "$errfile"

    # Memory that runs out at the start (the option parser's tables, the line
    # reader's buffer) or for a single result ends the tool as for a line: exit
    # status 2 and a message, never an abort. Below some limit the system's
    # loader cannot even map the program and says so itself (status 127).
    scan_failures=0
    check_start() {
        what=$1
        shift
        err=$("$@" 2>&1 >/dev/null)
        status=$?
        case $status:$err in
            0:*) ;;
            2:*memory*) ;;
            127:*"error while loading shared libraries"* | 127:*"cannot allocate"*) ;;
            *)
                [ $scan_failures -lt 5 ] &&
                    echo "FAIL: $what under $limit bytes: exit status $status: $err" >&2
                scan_failures=$((scan_failures + 1))
                ;;
        esac
    }
    limit=4000000
    while [ $limit -le 24000000 ]; do
        check_start "engine" sh -c "echo '$line' | prlimit --as=$limit '$engine'"
        check_start "calc --jsonl" sh -c "echo '{\"birth\": \"1.1.1950\"}' | prlimit --as=$limit '$calc' --jsonl"
        check_start "calc" prlimit --as=$limit "$calc" $calc_args
        limit=$((limit + 65536))
    done
    failures=$((failures + scan_failures))
else
    echo "skipped: the tools cannot start in $limit bytes of address space (sanitizers?)"
fi

[ "$failures" -eq 0 ]
