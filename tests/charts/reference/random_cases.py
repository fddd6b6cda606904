#!/usr/bin/env python3
"""Seeded random input lines for one chart variant, as JSON lines for the batch
tool: {"Year": 2024, "Chart": "2024-Dezember", "LZZ": 2, "STKL": 3, "RE4": 345678, ...}.

Every line is a valid case of that chart: only the inputs the chart has, codes
in the ranges of that year, amounts in cents as integers, KVZ with at most two
decimals, ZKF in halves, the factor f with three decimals. The cases mix every
tax class and pay period with pensions and age relief, children, private
health insurance, the factor procedure in class IV, other payments, pay for
several years, the allowances on the tax card and church membership.

The same variant, count and seed always give the same lines.
"""

import argparse
import os
import random
import sys
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chart_interpreter as ci  # noqa: E402

# Pay periods per year: 1 year, 2 month, 3 week, 4 day.
PERIODS_PER_YEAR = {1: Decimal(1), 2: Decimal(12), 3: Decimal(360) / 7, 4: Decimal(360)}


def chart_input_names(variant):
    return [name for name, _, _ in ci.load_chart(variant).inputs]


def annual_wage_euro(rnd):
    """An annual wage in euro, from nothing to a director's pay."""
    pick = rnd.random()
    if pick < 0.05:
        return 0
    if pick < 0.15:
        return rnd.randint(1, 12000)
    if pick < 0.50:
        return rnd.randint(12000, 45000)
    if pick < 0.85:
        return rnd.randint(45000, 110000)
    if pick < 0.97:
        return rnd.randint(110000, 400000)
    return rnd.randint(400000, 5000000)


def period_cents(rnd, annual_euro, lzz):
    """The pay period's share of an annual amount, in whole cents, with a
    random cent part so that every rounding step sees odd values."""
    cents = Decimal(annual_euro * 100) / PERIODS_PER_YEAR[lzz]
    return max(0, int(cents) + rnd.randint(-99, 99)) if annual_euro else 0


def amount(rnd, top_euro):
    """Cents between 0 and top_euro euro, often a round figure."""
    cents = rnd.randint(1, top_euro * 100)
    if rnd.random() < 0.3:
        cents -= cents % 10000
    return max(cents, 1)


def part_of(rnd, whole):
    """A part of an amount: all of it, none of it, or anything between."""
    pick = rnd.random()
    if pick < 0.15:
        return whole
    if pick < 0.25:
        return 0
    return rnd.randint(0, whole)


def krv_codes(year):
    if year <= 2007:
        return [0, 1]
    if year <= 2024:
        return [0, 1, 2]
    return [0, 1]


def pkv_codes(year):
    return [0, 1] if year >= 2026 else [0, 1, 2]


def one_case(rnd, variant, names):
    """A dict of one case's inputs (only those the chart has), Year and Chart first."""
    year = ci.variant_year(variant)
    has = set(names).__contains__
    case = {}
    lzz = rnd.randint(1, 4)
    stkl = rnd.randint(1, 6)
    annual = annual_wage_euro(rnd)
    re4 = period_cents(rnd, annual, lzz)
    case.update(LZZ=lzz, STKL=stkl, RE4=re4)

    # Church membership.
    if rnd.random() < 0.5:
        case["R"] = 1

    # Children: tax allowances in halves, classes I to IV only.
    if stkl <= 4 and rnd.random() < 0.45:
        case["ZKF"] = Decimal(rnd.choice([1, 1, 2, 2, 3, 4, 5, 6, 8, 12])) / 2

    # Pension insurance, health and care insurance.
    case["KRV"] = rnd.choice(krv_codes(year))
    if has("PKV"):
        pkv = rnd.choice(pkv_codes(year)) if rnd.random() < 0.5 else 0
        case["PKV"] = pkv
        if pkv and has("PKPV"):
            case["PKPV"] = rnd.choice([0, amount(rnd, 1500)])
            if has("PKPVAGZ") and case["PKPV"] and rnd.random() < 0.6:
                case["PKPVAGZ"] = rnd.randint(0, case["PKPV"] // 2)
    if has("PVS"):
        case["PVS"] = 1 if rnd.random() < 0.15 else 0
    if has("PVZ"):
        case["PVZ"] = rnd.choice([0, 1])
    if has("PVA") and case.get("PVZ", 0) == 0 and rnd.random() < 0.4:
        case["PVA"] = rnd.randint(0, 4)
    if has("ALV"):
        case["ALV"] = 1 if rnd.random() < 0.2 else 0
    if has("KVZ"):
        case["KVZ"] = Decimal(rnd.randint(0, 350)) / 100

    # The factor procedure: only in class IV, a factor below 1 (now and then 1).
    if has("af"):
        if stkl == 4 and rnd.random() < 0.5:
            case["af"] = 1
            case["f"] = rnd.choice([1000, rnd.randint(500, 999), rnd.randint(850, 999)]) / 1000
        elif rnd.random() < 0.3:
            case["af"] = 0

    # Age relief: 64 before the start of the year; AJAHR the year after turning 64.
    if rnd.random() < 0.25:
        case["ALTER1"] = 1
        case["AJAHR"] = rnd.choice([rnd.randint(1995, 2005), rnd.randint(2005, year)])

    # Pensions: part of the wage, with the pension's first year and month.
    pension = rnd.random() < 0.3
    if pension:
        case["VBEZ"] = part_of(rnd, re4)
        case["VJAHR"] = rnd.choice([rnd.randint(1990, 2005), rnd.randint(2005, year)])
        # The pension of its first full month: about the monthly share of VBEZ.
        monthly = int(case["VBEZ"] * PERIODS_PER_YEAR[lzz] / 12)
        case["VBEZM"] = monthly if rnd.random() < 0.3 else (
            max(0, monthly + rnd.randint(-monthly // 5 - 1, monthly // 5 + 1))
            if rnd.random() < 0.85 else amount(rnd, 6000))
        if rnd.random() < 0.4:
            case["VBEZS"] = rnd.randint(0, 2 * case["VBEZM"] + 100)
        case["ZMVB"] = rnd.randint(1, 12) if lzz == 1 or rnd.random() < 0.5 else 12

    # Other payments of the year, with the expected annual wage they need.
    other = rnd.random() < 0.35
    several_years = (has("VMT") or has("VKAPA")) and rnd.random() < 0.25
    if other or several_years or rnd.random() < 0.1:
        jre4 = max(0, annual * 100 + rnd.randint(-500000, 500000)) if rnd.random() < 0.8 \
            else amount(rnd, 150000)
        case["JRE4"] = jre4
        if pension:
            case["JVBEZ"] = part_of(rnd, jre4)
        if has("JRE4ENT") and rnd.random() < 0.2:
            case["JRE4ENT"] = part_of(rnd, jre4)
        if rnd.random() < 0.3:
            case["JFREIB"] = amount(rnd, 20000)
        if rnd.random() < 0.2:
            case["JHINZU"] = amount(rnd, 20000)
    if other:
        sonstb = amount(rnd, rnd.choice([5000, 50000, 300000]))
        case["SONSTB"] = sonstb
        if has("SONSTENT") and rnd.random() < 0.35:
            case["SONSTENT"] = part_of(rnd, sonstb)
        if pension and rnd.random() < 0.5:
            case["VBS"] = part_of(rnd, sonstb)
            if rnd.random() < 0.4:
                case["STERBE"] = part_of(rnd, case["VBS"])
    if has("MBV") and rnd.random() < 0.15:
        case["MBV"] = amount(rnd, 5000)

    # Pay for several years (severances among it) and pension capital payments.
    if several_years:
        if has("VMT") and rnd.random() < 0.8:
            case["VMT"] = amount(rnd, rnd.choice([20000, 100000, 500000]))
        if has("VKAPA") and pension and rnd.random() < 0.4:
            case["VKAPA"] = amount(rnd, 100000)
        several = case.get("VMT", 0) + case.get("VKAPA", 0)
        if has("ENTSCH") and several and rnd.random() < 0.6:
            case["ENTSCH"] = part_of(rnd, several)

    # Allowance and addition for the pay period from the tax card.
    if rnd.random() < 0.2:
        case["LZZFREIB" if has("LZZFREIB") else "WFUNDF"] = period_cents(
            rnd, rnd.randint(100, 15000), lzz)
    if rnd.random() < 0.1:
        case["LZZHINZU" if has("LZZHINZU") else "HINZUR"] = period_cents(
            rnd, rnd.randint(100, 30000), lzz)

    inputs = {k: v for k, v in case.items() if has(k)}
    # A field left out is the chart's default (0 for every amount): leave out
    # most zeros, write some explicitly.
    inputs = {k: v for k, v in inputs.items()
              if v or k in ("LZZ", "STKL", "RE4", "af", "JRE4") or rnd.random() < 0.2}
    line = {"Year": year, "Chart": variant}
    if year == 2006:
        line["Rules"] = "official"
    line.update(inputs)
    return line


def json_value(name, value):
    if isinstance(value, str):
        return '"%s"' % value
    if name == "f":
        return "%.3f" % value
    if name == "ZKF":
        return ci.jd.plain_string(value.quantize(Decimal("0.1")))
    if isinstance(value, Decimal):
        # KVZ as written by hand: 1.3, 1.25, 0.9, 2
        return ci.jd.plain_string(value.normalize() if value else Decimal(0))
    return str(value)


def json_line(line):
    return "{" + ", ".join('"%s": %s' % (k, json_value(k, v)) for k, v in line.items()) + "}"


def cases(variant, count, seed):
    """The `count` input lines of `variant` for `seed`, as dicts."""
    rnd = random.Random("%s/%d" % (variant, seed))
    names = chart_input_names(variant)
    return [one_case(rnd, variant, names) for _ in range(count)]


def case_lines(variant, count, seed):
    return [json_line(line) for line in cases(variant, count, seed)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--variant", required=True,
                        help="chart variant (%s) or 'all'" % ", ".join(ci.VARIANTS))
    parser.add_argument("--count", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    variants = ci.VARIANTS if args.variant == "all" else [args.variant]
    for variant in variants:
        if variant not in ci.VARIANTS:
            parser.error("unknown variant %r" % variant)
        for text in case_lines(variant, args.count, args.seed):
            print(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
