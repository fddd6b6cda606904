#!/usr/bin/env python3
"""Runs every value of the ministry's published test tables through the chart
interpreter and reports each disagreement.

A table row is an annual wage in euro and the annual wage tax in whole euro
for tax classes I to VI. Each cell is one annual computation (LZZ 1) with
RE4 = wage x 100 cents and every other input 0, plus the insurance inputs
that tell the general table (insured in every branch of social insurance)
from the special one (not insured). Exit status 0 only when every value agrees.
"""

import argparse
import csv
import os
import sys
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chart_interpreter as ci  # noqa: E402

TABLE_DIR = os.path.join(ci.REPO_ROOT, "charts", "tables")

# The employee's additional health-insurance rate the general tables assume.
GENERAL_KVZ = {
    2015: "0.90", 2016: "1.10", 2017: "1.10", 2018: "1.00", 2019: "0.90",
    2020: "1.10", 2021: "1.30", 2022: "1.30", 2023: "1.60",
}


def table_variant(year, filename):
    """The chart a table belongs to."""
    stem = filename[:-len(".csv")]
    if year in (2011, 2015):
        if stem.endswith("-nov"):
            return "%d-bis-Nov" % year
        if stem.endswith("-dec"):
            return "%d-Dez" % year
    if year == 2022 and stem.endswith("-mai"):
        return "2022-Mai"
    if year == 2023 and stem.endswith("-januar"):
        return "2023-Januar"
    variant = str(year)
    if variant not in ci.VARIANTS:
        raise ValueError("no chart for table %d/%s" % (year, filename))
    return variant


def table_inputs(year, general, stkl):
    """The inputs besides LZZ, STKL and RE4 that a table row implies."""
    if year <= 2009:
        return {"KRV": 0 if general else 1}
    if not general:
        return {"PKV": 1, "KRV": 2, "PKPV": Decimal(0)}
    inputs = {"PKV": 0, "KRV": 0, "PVZ": 0 if stkl == 2 else 1}
    if year in GENERAL_KVZ:
        inputs["KVZ"] = Decimal(GENERAL_KVZ[year])
    return inputs


def table_files():
    for year_dir in sorted(os.listdir(TABLE_DIR)):
        folder = os.path.join(TABLE_DIR, year_dir)
        if not os.path.isdir(folder):
            continue
        for filename in sorted(os.listdir(folder)):
            if filename.endswith(".csv"):
                yield int(year_dir), filename, os.path.join(folder, filename)


def check_table(year, filename, path):
    """Returns (values checked, list of disagreements)."""
    variant = table_variant(year, filename)
    chart = ci.load_chart(variant)
    general = filename.startswith("general")
    checked, wrong = 0, []
    with open(path, newline="", encoding="utf-8") as f:
        rows = [row for row in csv.reader(f) if row]
    for row in rows[1:]:
        wage = int(row[0])
        for stkl, expected in enumerate(row[1:], start=1):
            inputs = {"LZZ": 1, "STKL": stkl, "RE4": Decimal(wage * 100)}
            inputs.update(table_inputs(year, general, stkl))
            tax = chart.run(inputs)["LSTLZZ"]
            checked += 1
            if tax != Decimal(expected) * 100:
                wrong.append("%d/%s (%s): wage %d, class %d: table %s, chart %s cents"
                             % (year, filename, variant, wage, stkl, expected, tax))
    return checked, wrong


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--quiet", action="store_true", help="print only the summary")
    args = parser.parse_args()
    total, files, disagreements = 0, 0, []
    for year, filename, path in table_files():
        checked, wrong = check_table(year, filename, path)
        files += 1
        total += checked
        disagreements += wrong
        if not args.quiet:
            print("%d/%-20s %-13s %4d values, %d disagree"
                  % (year, filename, table_variant(year, filename), checked, len(wrong)))
    for line in disagreements:
        print(line)
    print("%d tables, %d of %d values agree" % (files, total - len(disagreements), total))
    return 1 if disagreements else 0


if __name__ == "__main__":
    sys.exit(main())
