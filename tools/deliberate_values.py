#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the table of the deliberate 1998 values: every listed unit whose
seven digits, as mevrano-convert prints them, differ from today's definition
in tables/todays_definitions.txt, with both figures.

Usage: deliberate_values.py DEFINITIONS MEVRANO_CONVERT [OUTPUT]
(standard output without OUTPUT). The table in docs/deliberate-values.md is
this script's output; a test checks it is current."""
import ast
import decimal
import os
import subprocess
import sys
from decimal import Decimal

decimal.getcontext().prec = 50
PI = Decimal("3.14159265358979323846264338327950288419716939937510582097494459")
SHOWN_DIGITS = 7  # as the program writes every result
TODAY_DIGITS = 10  # enough to tell, short enough to read


class Definitions:
    def __init__(self, path):
        self.sources = {}  # key: text, in order
        self.constants = {"pi": PI}
        self.constant_sources = {}
        self.categories = []  # (code, reference, value, [(name, expression, source)])
        with open(path, encoding="utf-8") as lines:
            for number, line in enumerate(lines, 1):
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                fields = line.split("\t")
                try:
                    self.read(fields)
                except (ValueError, KeyError, SyntaxError, IndexError) as error:
                    sys.exit(f"{path}:{number}: {error}: {line}")

    def read(self, fields):
        kind = fields[0]
        if kind == "source":
            self.sources[fields[1]] = fields[2]
        elif kind == "define":
            name, expression, source = fields[1:4]
            self.source(source)
            self.constants[name] = self.value(expression)
        elif kind == "category":
            self.categories.append((int(fields[1]), fields[2], Decimal(fields[3]), []))
        else:
            name, expression, source = fields[0:3]
            if expression != "none":
                self.source(source)
            self.categories[-1][3].append((name, expression, source))

    def source(self, key):
        if key not in self.sources:
            raise KeyError(f"no source {key}")

    # An expression of decimal numbers, the constants and x, read exactly.
    def value(self, expression, x=None):
        tree = ast.parse(expression, mode="eval")

        def evaluate(node):
            if isinstance(node, ast.Expression):
                return evaluate(node.body)
            if isinstance(node, ast.Constant) and isinstance(node.value, (int, float)):
                return Decimal(ast.get_source_segment(expression, node))
            if isinstance(node, ast.Name):
                if node.id == "x" and x is not None:
                    return x
                return self.constants[node.id]
            if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
                return -evaluate(node.operand)
            if isinstance(node, ast.BinOp):
                left, right = evaluate(node.left), evaluate(node.right)
                operations = {ast.Add: lambda: left + right, ast.Sub: lambda: left - right,
                              ast.Mult: lambda: left * right, ast.Div: lambda: left / right,
                              ast.Pow: lambda: left ** right}
                if type(node.op) in operations:
                    return operations[type(node.op)]()
            raise ValueError(f"not a plain expression: {ast.dump(node)}")

        return evaluate(tree)

    # x of the unit in the reference unit, and the value of the reference
    # unit in this unit: every unit is an affine function of the reference.
    def in_reference(self, expression, x):
        if "x" in expression:
            return self.value(expression, x)
        return x * self.value(expression)

    def from_reference(self, expression, value):
        zero = self.in_reference(expression, Decimal(0))
        one = self.in_reference(expression, Decimal(1))
        return (value - zero) / (one - zero)


def rounded(value, digits):
    if value == 0:
        return value
    return value.quantize(Decimal(1).scaleb(value.adjusted() - digits + 1), decimal.ROUND_HALF_EVEN)


# As the program writes its results: plain from 0.0001 to below 10^7,
# otherwise a mantissa, E and the power, trailing zeros dropped.
def written(value, digits):
    value = rounded(value, digits)
    if value == 0:
        return "0"
    if Decimal("0.0001") <= abs(value) < Decimal(10) ** 7:
        text = format(value, "f")
        return text.rstrip("0").rstrip(".") if "." in text else text
    mantissa = value.scaleb(-value.adjusted())
    text = format(mantissa, "f")
    text = text.rstrip("0").rstrip(".") if "." in text else text
    return f"{text}E{value.adjusted()}"


def converted(converter, requests):
    lines = "".join(f"{code}\t{source}\t{target}\t{value}\n" for code, source, target, value in requests)
    environment = dict(os.environ, LC_ALL="C")
    result = subprocess.run([converter, "--batch"], input=lines, capture_output=True, text=True,
                            env=environment, check=True)
    answers = result.stdout.split("\n")[: len(requests)]
    if len(answers) != len(requests) or any(a.startswith("error") for a in answers):
        sys.exit(f"mevrano-convert did not convert every unit: {result.stdout}{result.stderr}")
    return answers


def category_captions(converter):
    listing = subprocess.run([converter, "--list"], capture_output=True, text=True, check=True).stdout
    return {int(line.split("\t")[0]): line.split("\t")[1] for line in listing.splitlines()}


# Every listed unit has its definition, and nothing else has one.
def check_coverage(definitions, converter):
    for code, reference, value, units in definitions.categories:
        listing = subprocess.run([converter, "--list", str(code)], capture_output=True, text=True,
                                 check=True).stdout
        listed = [line.split("\t")[1] for line in listing.splitlines()]
        given = [name for name, expression, source in units]
        if listed != given:
            sys.exit(f"category {code}: the definitions give {given}, the list holds {listed}")
    if len(definitions.categories) != len(category_captions(converter)):
        sys.exit("the definitions do not cover every category")


def value_text(value):
    return format(value.normalize(), "f") if value == value.to_integral() else str(value)


def table(definitions, converter):
    check_coverage(definitions, converter)
    captions = category_captions(converter)
    # Each unit both ways: the unit in the reference, then the reference in it.
    requests, expected = [], []
    for code, reference, value, units in definitions.categories:
        for name, expression, source in units:
            if name == reference or expression == "none":
                continue
            shown = value_text(value)
            requests += [(code, name, reference, shown), (code, reference, name, shown)]
            expected += [(code, f"{shown} {name} in {reference}", definitions.in_reference(expression, value), source),
                         (code, f"{shown} {reference} in {name}", definitions.from_reference(expression, value), source)]
    answers = converted(converter, requests)
    rows = []
    for pair in range(0, len(expected), 2):
        for (code, conversion, today, source), answer in zip(expected[pair:pair + 2], answers[pair:pair + 2]):
            if Decimal(answer.replace("E", "e")) != rounded(today, SHOWN_DIGITS):
                rows.append((captions[code], conversion, answer, written(today, TODAY_DIGITS), source))
                break  # one row a unit: the first way whose digits differ
    undefined = [(captions[code], name, source) for code, reference, value, units in definitions.categories
                 for name, expression, source in units if expression == "none"]
    return rows, undefined


def markdown(definitions, rows, undefined):
    total = sum(len(units) for code, reference, value, units in definitions.categories)
    out = ["<!-- SPDX-FileCopyrightText: 2026 The Mevrano developers",
           "     SPDX-License-Identifier: GPL-3.0-or-later -->",
           "<!-- Written by python3 tools/deliberate_values.py tables/todays_definitions.txt",
           "     build/cli/mevrano-convert docs/deliberate-values.md: edit the definitions, not this. -->",
           "# Deliberate 1998 values",
           "",
           "Mevrano reproduces a fixed factor set of 1998 to the last digit, and every",
           "result promises exactly those digits. These are all the units whose seven",
           "digits differ from today's definitions: each unit converted to its",
           "quantity's SI unit (or that unit to it, where only that way differs), as",
           "Mevrano shows it and as today's definition gives it. They are not bugs, and",
           "they stay. The temperature formulas add 273 and 460, not 273.15 and 459.67.",
           "",
           f"{len(rows)} of the {total} listed units differ; {len(undefined)} have no definition to compare.",
           "",
           "| quantity | conversion | Mevrano | today's definition | source |",
           "|---|---|---|---|---|"]
    for caption, conversion, shown, today, source in rows:
        out.append(f"| {caption} | {conversion} | {shown} | {today} | {source} |")
    out += ["", "Units with no exact definition today, so nothing to compare:", ""]
    out += [f"- {caption} {name}: {why}" for caption, name, why in undefined]
    out += ["", "Sources:", ""]
    out += [f"- {key}: {text}" for key, text in definitions.sources.items()]
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    definitions = Definitions(sys.argv[1])
    rows, undefined = table(definitions, sys.argv[2])
    text = markdown(definitions, rows, undefined)
    if len(sys.argv) == 4:
        with open(sys.argv[3], "w", encoding="utf-8") as output:
            output.write(text)
    else:
        sys.stdout.write(text)


if __name__ == "__main__":
    main()
