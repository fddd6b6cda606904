#!/usr/bin/env python3
"""Tests of the second chart reading: its Java arithmetic, the chart oddities
it must take, the case generator's promises and the comparison's verdicts.
Run: python3 -m unittest discover -s tests/charts/reference"""

import json
import os
import random
import subprocess
import sys
import tempfile
import textwrap
import unittest
from decimal import Decimal
from fractions import Fraction

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import chart_interpreter as ci  # noqa: E402
import check_tables  # noqa: E402
import java_decimal as jd  # noqa: E402
import random_cases as rc  # noqa: E402


class PublishedTables(unittest.TestCase):
    def test_every_table_value_follows_from_its_chart(self):
        total, wrong = 0, []
        for year, filename, path in check_tables.table_files():
            checked, disagreements = check_tables.check_table(year, filename, path)
            total += checked
            wrong += disagreements
        self.assertEqual(wrong, [])
        self.assertEqual(total, 7746)


class JavaArithmetic(unittest.TestCase):
    def test_value_of_double_takes_java_text(self):
        # (double, Java's BigDecimal.valueOf(d).toString() as value and scale)
        cases = [
            (0.0065 + 0.07, "0.07650000000000001", 17),
            (3.6 / 7.0, "0.5142857142857143", 16),
            (5.5 / 100, "0.055", 3),
            (1.0, "1.0", 1),
            (0.0, "0.0", 1),
            (100.0, "100.0", 1),
            (1e7, "10000000", -6),        # "1.0E7"
            (12345678.9, "12345678.9", 1),  # "1.23456789E7"
            (1e-4, "0.00010", 5),         # "1.0E-4"
            (0.001, "0.001", 3),
            (-2.5, "-2.5", 1),
        ]
        for d, text, scale in cases:
            with self.subTest(d=d):
                value = jd.value_of_double(d)
                self.assertEqual(value, Decimal(text))
                self.assertEqual(jd.scale_of(value), scale)

    def test_exact_divide_scale_and_refusal(self):
        cases = [("1.3", "2", "0.65", 2), ("280020", "100", "2800.2", 1),
                 ("100", "0.01", "10000", -2), ("0", "0.5", "0", -1), ("1.000", "0.5", "2.00", 2)]
        for a, b, q, scale in cases:
            with self.subTest(a=a, b=b):
                value = jd.divide_exact(Decimal(a), Decimal(b))
                self.assertEqual((value, jd.scale_of(value)), (Decimal(q), scale))
        with self.assertRaises(jd.ChartArithmeticError):
            jd.divide_exact(Decimal(1), Decimal(3))
        with self.assertRaises(jd.ChartArithmeticError):
            jd.set_scale_exact(Decimal("1.55"), 1)
        self.assertEqual(str(jd.set_scale_exact(Decimal("1.50"), 1)), "1.5")

    def test_random_operands_against_fractions(self):
        rnd = random.Random(7)

        def operand():
            digits = rnd.randint(-10**rnd.randint(0, 12), 10**rnd.randint(0, 12))
            return Decimal(digits).scaleb(-rnd.randint(-2, 7))

        def rounded(exact, up):
            t = int(exact) if exact >= 0 else -int(-exact)
            return t + (1 if exact > 0 else -1) if up and t != exact else t

        for _ in range(3000):
            a, b, scale = operand(), operand(), rnd.randint(0, 6)
            up = rnd.random() < 0.5
            mode = jd.ROUND_UP if up else jd.ROUND_DOWN
            s = jd.set_scale(a, scale, mode)
            self.assertEqual((Fraction(s), jd.scale_of(s)),
                             (Fraction(rounded(Fraction(a) * 10**scale, up), 10**scale), scale))
            self.assertEqual(jd.scale_of(jd.add(a, b)), max(jd.scale_of(a), jd.scale_of(b)))
            self.assertEqual(jd.scale_of(jd.multiply(a, b)), jd.scale_of(a) + jd.scale_of(b))
            if b:
                q = jd.divide_scaled(a, b, scale, mode)
                exact = Fraction(a) / Fraction(b) * 10**scale
                self.assertEqual((Fraction(q), jd.scale_of(q)),
                                 (Fraction(rounded(exact, up), 10**scale), scale), (a, b))

    def test_plain_string(self):
        for value, text in [("1E+4", "10000"), ("-0.00", "0.00"), ("12.50", "12.50"), ("-3", "-3")]:
            self.assertEqual(jd.plain_string(Decimal(value)), text)


# A small chart with the oddities of the real ones: a byte-order mark, AF/F
# spelled upper-case, a defaul= typo, an int default of "1.0", long and double
# literals, long arithmetic inside valueOf, a double sum, an exec ending in ';',
# an empty THEN, && and an exact divide.
ODD_CHART = "\ufeff" + textwrap.dedent("""\
    <PAP name="Odd" version="1.0">
      <VARIABLES>
        <INPUTS>
          <INPUT name="AF" type="int" default="1.0"/>
          <INPUT name="F" type="double" default="1.0"/>
          <INPUT name="ZMVB" type="int"/>
          <INPUT name="VJAHR" type="int" defaul="0"/>
          <INPUT name="RE4" type="BigDecimal"/>
        </INPUTS>
        <OUTPUTS type="STANDARD">
          <OUTPUT name="HFVB" type="BigDecimal" default="new BigDecimal(0)"/>
          <OUTPUT name="SATZ" type="BigDecimal" default="new BigDecimal(0)"/>
          <OUTPUT name="ZRE4VP" type="BigDecimal" default="new BigDecimal(0)"/>
          <OUTPUT name="KVSATZAN" type="BigDecimal" default="new BigDecimal(0)"/>
          <OUTPUT name="FAKTOR" type="BigDecimal" default="BigDecimal.ZERO"/>
          <OUTPUT name="HALF" type="BigDecimal" default="BigDecimal.ZERO"/>
        </OUTPUTS>
        <INTERNALS>
          <INTERNAL name="J" type="int" default="0"/>
          <INTERNAL name="W" type="int" default="0"/>
        </INTERNALS>
      </VARIABLES>
      <CONSTANTS>
        <CONSTANT name="TAB2" type="long[]" value="{0, 3000, 2880, 1140}"/>
        <CONSTANT name="ZAHL2" type="BigDecimal" value="new BigDecimal(2)"/>
      </CONSTANTS>
      <METHODS>
        <MAIN>
          <EVAL exec="J = 3"/>
          <EVAL exec="HFVB = BigDecimal.valueOf(TAB2[J] / 12 * ZMVB * 100)"/>
          <EVAL exec="SATZ = BigDecimal.valueOf(0.0065+0.07);"/>
          <EVAL exec="ZRE4VP = BigDecimal.valueOf(45000L)"/>
          <EVAL exec="KVSATZAN = BigDecimal.valueOf(0.076D).setScale(5)"/>
          <EVAL exec="W = 2147483647 + VJAHR"/>
          <IF expr="AF == 0"><THEN><EVAL exec="F = 1"/></THEN></IF>
          <IF expr="W &lt; 0 &amp;&amp; ZMVB &gt; 0"><THEN></THEN>
            <ELSE><EXECUTE method="FACTOR"/></ELSE></IF>
          <EVAL exec="HALF = RE4.divide(ZAHL2)"/>
        </MAIN>
        <METHOD name="FACTOR">
          <EVAL exec="FAKTOR = BigDecimal.valueOf(F)"/>
        </METHOD>
      </METHODS>
    </PAP>
    """)


class ChartOddities(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with tempfile.NamedTemporaryFile("wb", suffix=".xml", delete=False) as f:
            f.write(ODD_CHART.encode("utf-8"))
        cls.chart = ci.Chart(f.name, "odd")
        os.unlink(f.name)

    def run_case(self, **inputs):
        out = self.chart.run(inputs)
        return {k: jd.plain_string(v) for k, v in out.items()}

    def test_java_arithmetic_inside_the_chart(self):
        out = self.run_case(ZMVB=7, RE4=Decimal(5))
        self.assertEqual(out["HFVB"], "66500")          # 1140 / 12 is 95 in long arithmetic
        self.assertEqual(out["SATZ"], "0.07650000000000001")
        self.assertEqual(out["ZRE4VP"], "45000")
        self.assertEqual(out["KVSATZAN"], "0.07600")
        self.assertEqual(out["HALF"], "2.5")

    def test_factor_inputs_fold_and_defaults(self):
        self.assertEqual(self.run_case()["FAKTOR"], "1.0")                  # af 1, f 1.0 by default
        self.assertEqual(self.run_case(af=1, f=0.873)["FAKTOR"], "0.873")   # af/f reach AF/F
        self.assertEqual(self.run_case(AF=0, F=0.873)["FAKTOR"], "1.0")     # af 0 sets f to 1
        # VJAHR 1 makes the int sum wrap to a negative number: the empty THEN runs.
        self.assertEqual(self.run_case(VJAHR=1, ZMVB=1)["FAKTOR"], "0")

    def test_exact_divide_refuses_a_fraction_that_does_not_end(self):
        with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False) as f:
            f.write(ODD_CHART.replace('value="new BigDecimal(2)"', 'value="new BigDecimal(3)"'))
        chart = ci.Chart(f.name, "odd3")
        os.unlink(f.name)
        with self.assertRaises(jd.ChartArithmeticError):
            chart.run({"RE4": Decimal(1)})


class CaseGenerator(unittest.TestCase):
    def test_reproducible_and_within_each_charts_inputs(self):
        for variant in ("2006", "2010", "2024-Dezember", "2026"):
            with self.subTest(variant=variant):
                lines = rc.case_lines(variant, 400, 5)
                self.assertEqual(lines, rc.case_lines(variant, 400, 5))
                self.assertNotEqual(lines, rc.case_lines(variant, 400, 6))
                names = set(rc.chart_input_names(variant)) | {"Year", "Chart", "Rules"}
                for text in lines:
                    self.assertLessEqual(set(json.loads(text)), names, text)

    def test_cases_cover_the_chart_and_stay_valid(self):
        cases = rc.cases("2024-Dezember", 2000, 1)
        self.assertEqual({c["STKL"] for c in cases}, set(range(1, 7)))
        self.assertEqual({c["LZZ"] for c in cases}, set(range(1, 5)))
        self.assertEqual({c.get("KRV", 0) for c in cases}, {0, 1, 2})
        self.assertEqual({c.get("PKV", 0) for c in cases}, {0, 1, 2})
        seen = set().union(*cases)
        for name in ("VBEZ", "VBEZM", "VBEZS", "VJAHR", "ZMVB", "JVBEZ", "VBS", "STERBE",
                     "VKAPA", "ALTER1", "AJAHR", "ZKF", "PKPV", "af", "f", "SONSTB", "JRE4",
                     "JFREIB", "JHINZU", "SONSTENT", "JRE4ENT", "MBV", "VMT", "ENTSCH",
                     "LZZFREIB", "LZZHINZU", "R", "PVS", "PVZ", "PVA", "KVZ"):
            self.assertIn(name, seen)
        for c in cases:
            if c.get("af") == 1:
                self.assertEqual(c["STKL"], 4)
            if c.get("SONSTB") or c.get("VMT") or c.get("VKAPA"):
                self.assertIn("JRE4", c)
            if c.get("ZKF"):
                self.assertLessEqual(c["STKL"], 4)
            self.assertLessEqual(c.get("VBEZ", 0), c["RE4"])
            self.assertLessEqual(c.get("STERBE", 0), c.get("VBS", 0))
            self.assertLessEqual(c.get("VBS", 0), c.get("SONSTB", 0))
            self.assertLessEqual(c.get("ENTSCH", 0), c.get("VMT", 0) + c.get("VKAPA", 0))
        years = {v: {c.get("KRV", 0) for c in rc.cases(v, 300, 1)} for v in ("2007", "2025")}
        self.assertEqual(years, {"2007": {0, 1}, "2025": {0, 1}})


# A tool that answers like the interpreter but gets a few things wrong: one
# wage tax a cent too high, one output with two more digits after the point, one
# output left out and one line refused.
FAULTY_TOOL = textwrap.dedent("""\
    import json, re, subprocess, sys
    out = subprocess.run([sys.executable, %r], input=sys.stdin.read(),
                         capture_output=True, text=True).stdout.splitlines()
    out[1] = out[1].replace('"LSTLZZ": ', '"LSTLZZ": 1', 1)
    out[2] = re.sub(r'"BK": (\\d+)', r'"BK": \\1.00', out[2])
    out[3] = re.sub(r'"SOLZS": [-0-9.]+, ', '', out[3])
    out[4] = json.dumps({"line": 5, "error": "STKL must be 1 to 6"})
    print("\\n".join(out))
    """) % os.path.join(HERE, "chart_interpreter.py")


class Comparison(unittest.TestCase):
    def compare(self, tool, *extra):
        command = [sys.executable, os.path.join(HERE, "compare.py"), "--variant", "2010",
                   "--count", "30", "--seed", "4", "--tool", tool, *extra]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def test_the_interpreter_agrees_with_itself(self):
        done = self.compare("%s %s" % (sys.executable, os.path.join(HERE, "chart_interpreter.py")))
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertIn("every output agrees", done.stdout)

    def test_every_kind_of_disagreement_is_reported(self):
        with tempfile.NamedTemporaryFile("w", suffix=".py", delete=False) as f:
            f.write(FAULTY_TOOL)
        try:
            done = self.compare("%s %s" % (sys.executable, f.name))
            values_only = self.compare("%s %s" % (sys.executable, f.name), "--values-only")
        finally:
            os.unlink(f.name)
        self.assertEqual(done.returncode, 1)
        report = done.stdout
        self.assertRegex(report, r"values that differ: 1\n    line 2 .*: LSTLZZ chart \d+, tool 1\d+")
        self.assertRegex(report, r"outputs the tool did not write: 1\n    line 4 .*: SOLZS missing")
        self.assertRegex(report, r"refused: 1\n    line 5 .*STKL must be 1 to 6")
        self.assertRegex(report, r"same value, other scale: 1\n    line 3 .*: BK chart (\d+), tool \1\.00")
        self.assertIn("4 disagreements", report)
        self.assertIn("3 disagreements", values_only.stdout)


if __name__ == "__main__":
    unittest.main()
