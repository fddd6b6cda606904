#!/usr/bin/env bash
# Checks the manual pages and the bash completions made from the programs' help
# against the built programs themselves.
#   help_docs_test.sh completion|manpages BIN_DIR DOCS_DIR
set -uo pipefail
what="$1" bin="$2" docs="$3"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The long options a program's help lists, one a line.
help_options() { "$bin/$1" --help | grep -oE '^  (-[a-z], ?)?--[a-z][a-z0-9-]*' | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u; }

# What the completion of program $1 offers for the words after it (the last one
# being completed), sorted and on one line.
offered() {
  local program="$1"
  shift
  (
    # shellcheck disable=SC1090
    source "$docs/bash/$program"
    COMP_WORDS=("$program" "$@")
    COMP_CWORD=$#
    "_${program//-/_}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
  )
}

check_completion() {
  local folder
  folder="$(mktemp -d)"
  trap 'rm -rf "$folder"' RETURN
  mkdir "$folder/pictures"
  touch "$folder/window.png" "$folder/notes.txt"

  # words after the program | what must be offered
  local cases=(
    "lohmira-calc --ye|--year"
    "lohmira-calc --year |2002 2003 2004 2005 2006 2007 2008 2009 2010 2011 2012 2013 2014 2015 2016 2017 2018 2019 2020 2021 2022 2023 2024 2025 2026"
    "lohmira-calc --year 201|2010 2011 2012 2013 2014 2015 2016 2017 2018 2019"
    "lohmira-calc --tax-class |I II III IV V VI"
    "lohmira-calc --church |8 9 none"
    "lohmira-calc --social-insurance |no yes"
    "lohmira-calc --method f|fifth full"
    "lohmira-calc --wage |"
    "lohmira-calc --birth 01.06.1952 --js|--json --jsonl"
    "lohmira-engine --max|--max-line-bytes"
    "lohmira --screenshot $folder/|$folder/pictures $folder/window.png"
  )
  local entry words expected got
  for entry in "${cases[@]}"; do
    words="${entry%%|*}" expected="${entry#*|}"
    local -a argv
    read -r -a argv <<<"$words"
    [[ "$words" == *" " ]] && argv+=("")
    got="$(offered "${argv[@]}")"
    [ "$got" = "$expected" ] || fail "completing '$words': expected '$expected', got '$got'"
  done

  # Every option a tool's help lists is offered after "--".
  for program in lohmira-calc lohmira-engine lohmira; do
    for option in $(help_options "$program"); do
      [[ " $(offered "$program" --) " == *" $option "* ]] || fail "$program: $option is not offered"
    done
  done
}

check_manpages() {
  for program in lohmira lohmira-calc lohmira-engine; do
    local page="$docs/man/$program.1" text warnings
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$program.1 draws warnings: $warnings"
    text="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null | col -b)"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES "SEE ALSO"; do
      grep -qx "$section" <<<"$text" || fail "$program.1 has no section $section"
    done
    for option in $(help_options "$program"); do
      grep -qE -- "^ +(-[a-z], )?$option( |$)" <<<"$text" || fail "$program.1 does not describe $option"
    done
  done
}

case "$what" in
  completion) check_completion ;;
  manpages) check_manpages ;;
  *) echo "usage: $0 completion|manpages BIN_DIR DOCS_DIR" >&2; exit 2 ;;
esac
[ "$failures" -eq 0 ] || exit 1
echo "all $what checks passed"
