#!/usr/bin/env python3
"""Compares a batch tool with the chart interpreter on seeded random cases.

Generates the input lines of one chart variant (random_cases.py), computes each
with the interpreter, runs the tool with the same lines on stdin and compares,
line by line and field by field, every output of the chart as an exact decimal.
The tool writes one JSON object per input line: every output of the chart by
its name, each the exact decimal as a JSON number in Java's toPlainString form,
or an error object {"error": ...}.

A value that differs, a missing output and an error line are disagreements. An
output with the right value but other digits after the point (12345 for
12345.00) is reported apart, as a scale difference; it fails the run too unless
--values-only is given. Exit status 0 only when every output of every case
agrees, 1 when some do not, 2 when the tool could not be run.
"""

import argparse
import collections
import json
import os
import shlex
import subprocess
import sys
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chart_interpreter as ci  # noqa: E402
import java_decimal as jd  # noqa: E402
import random_cases as rc  # noqa: E402


def visible_scale(value):
    """The digits after the point in the plain text of a decimal (a negative
    scale prints as a whole number, as Java's toPlainString does)."""
    return max(0, jd.scale_of(value))


def interpret(variant, lines):
    """The interpreter's outputs for each input line: a dict, or an error text."""
    chart = ci.load_chart(variant)
    results = []
    for text in lines:
        line = json.loads(text, parse_float=Decimal)
        try:
            results.append(chart.run(ci.case_inputs(line)))
        except (ArithmeticError, KeyError, TypeError, ValueError) as e:
            results.append("%s: %s" % (type(e).__name__, e))
    return results


def run_tool(command, lines):
    proc = subprocess.run(shlex.split(command), input="".join(t + "\n" for t in lines),
                          capture_output=True, text=True, check=False)
    outputs = [t for t in proc.stdout.split("\n") if t.strip()]
    return proc.returncode, outputs, proc.stderr


class Report:
    def __init__(self, limit):
        self.limit = limit
        self.kinds = collections.OrderedDict(
            (k, []) for k in ("value", "missing", "error", "scale", "extra", "count"))
        self.by_field = collections.Counter()

    def add(self, kind, text, field=None):
        self.kinds[kind].append(text)
        if field:
            self.by_field[(kind, field)] += 1

    def failures(self, values_only):
        failing = ["value", "missing", "error", "count"] + ([] if values_only else ["scale"])
        return sum(len(self.kinds[k]) for k in failing)

    def print(self, out, header):
        titles = {
            "value": "values that differ", "missing": "outputs the tool did not write",
            "error": "lines the tool or the interpreter refused",
            "scale": "same value, other scale", "extra": "fields that are no output of the chart",
            "count": "line count",
        }
        out.write(header + "\n")
        for kind, items in self.kinds.items():
            if not items:
                continue
            out.write("  %s: %d\n" % (titles[kind], len(items)))
            for text in items[:self.limit]:
                out.write("    " + text + "\n")
            if len(items) > self.limit:
                out.write("    ... %d more\n" % (len(items) - self.limit))
        if self.by_field:
            out.write("  by field: " + ", ".join(
                "%s %s %d" % (kind, field, n)
                for (kind, field), n in sorted(self.by_field.items())) + "\n")


def compare(variant, lines, expected, tool_lines, report):
    chart = ci.load_chart(variant)
    names = chart.output_names
    if len(tool_lines) != len(lines):
        report.add("count", "%d input lines, the tool wrote %d" % (len(lines), len(tool_lines)))
    for number, (text, want) in enumerate(zip(lines, expected), 1):
        got_text = tool_lines[number - 1] if number <= len(tool_lines) else None
        where = "line %d %s" % (number, text)
        if isinstance(want, str):
            report.add("error", "%s: the interpreter refused: %s" % (where, want))
            continue
        if got_text is None:
            continue
        try:
            got = json.loads(got_text, parse_float=Decimal, parse_int=Decimal)
        except ValueError:
            report.add("error", "%s: the tool wrote no JSON: %s" % (where, got_text))
            continue
        if not isinstance(got, dict) or "error" in got:
            report.add("error", "%s: the tool refused: %s" % (where, got_text))
            continue
        for name in names:
            if name not in got:
                report.add("missing", "%s: %s missing" % (where, name), name)
                continue
            value = got[name]
            if not isinstance(value, Decimal):
                report.add("value", "%s: %s chart %s, tool %r"
                           % (where, name, jd.plain_string(want[name]), value), name)
            elif value != want[name]:
                report.add("value", "%s: %s chart %s, tool %s (difference %s)"
                           % (where, name, jd.plain_string(want[name]), jd.plain_string(value),
                              jd.plain_string(jd.subtract(value, want[name]))), name)
            elif visible_scale(value) != visible_scale(want[name]):
                report.add("scale", "%s: %s chart %s, tool %s"
                           % (where, name, jd.plain_string(want[name]), jd.plain_string(value)),
                           name)
        for name in got:
            if name not in names:
                report.add("extra", "line %d: %s" % (number, name), name)


def self_output(variant, lines, expected, out):
    chart = ci.load_chart(variant)
    for number, want in enumerate(expected, 1):
        if isinstance(want, str):
            out.write(json.dumps({"line": number, "error": want}) + "\n")
        else:
            out.write(ci.outputs_json(chart, want) + "\n")


def main():
    parser = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        epilog="Example: compare.py --variant 2024-Dezember --count 2000 --seed 1 "
               "--tool build/bin/lohmira-engine")
    parser.add_argument("--variant", required=True, help=", ".join(ci.VARIANTS))
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    what = parser.add_mutually_exclusive_group(required=True)
    what.add_argument("--tool", help="command of the batch tool (split like a shell would)")
    what.add_argument("--tool-output", metavar="FILE",
                      help="compare the output lines a tool already wrote for these cases")
    what.add_argument("--self-output", action="store_true",
                      help="write the interpreter's own output lines and stop")
    what.add_argument("--inputs", action="store_true",
                      help="write the generated input lines and stop")
    parser.add_argument("--values-only", action="store_true",
                        help="scale differences are reported but do not fail the run")
    parser.add_argument("--show", type=int, default=20,
                        help="disagreements shown for each kind (default 20)")
    args = parser.parse_args()
    if args.variant not in ci.VARIANTS:
        parser.error("unknown variant %r; the variants: %s" % (args.variant, ", ".join(ci.VARIANTS)))

    lines = rc.case_lines(args.variant, args.count, args.seed)
    if args.inputs:
        sys.stdout.write("".join(t + "\n" for t in lines))
        return 0
    expected = interpret(args.variant, lines)
    if args.self_output:
        self_output(args.variant, lines, expected, sys.stdout)
        return 0

    try:
        if args.tool_output:
            with open(args.tool_output, encoding="utf-8") as f:
                status, tool_lines, stderr = 0, [t for t in f.read().split("\n") if t.strip()], ""
        else:
            status, tool_lines, stderr = run_tool(args.tool, lines)
    except OSError as e:
        sys.stderr.write("compare.py: cannot run %s: %s\n" % (args.tool or args.tool_output, e))
        return 2
    report = Report(args.show)
    compare(args.variant, lines, expected, tool_lines, report)
    failures = report.failures(args.values_only)
    header = "%s seed %d: %d cases, %s" % (
        args.variant, args.seed, len(lines),
        "every output agrees" if not failures
        else "%d disagreement%s" % (failures, "" if failures == 1 else "s"))
    if status != 0:
        header += " (the tool ended with status %d%s)" % (
            status, ": " + stderr.strip().splitlines()[-1] if stderr.strip() else "")
    report.print(sys.stdout, header)
    return 1 if failures or status != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
