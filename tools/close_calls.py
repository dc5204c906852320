#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Finds decimals d·10^p (d of 19 digits) that lie close to a half way point
between two extended values: the hard cases of the number reader's 128-bit
table path, for its tests.

The reader keeps 64 significant bits; what matters is how far below the
last kept bit the exact value sits from a half, in units of 2^-64 of that
bit. With x = d·10^p/2^(e-63) for the binade [2^e, 2^(e+1)), a half way
point is x ≡ 1/2 (mod 1), so 2x = d·(2·10^p/2^(e-63)) close to an odd
integer. The continued fraction convergents a/b of 2·10^p/2^(e-63) give
such d (d = b and its odd multiples, for odd a) with error below 1/b.

Usage: tools/close_calls.py [--near] POWER...
  prints "digits power distance" for each case found; without --near the
  distance is below one unit (the table path must not call them), with
  --near between 16 and 2^20 units (it must call them, and right).
"""
import math
import sys
from fractions import Fraction


def convergents(x: Fraction):
    a, b = x.numerator, x.denominator
    h0, h1, k0, k1 = 1, 0, 0, 1
    while b:
        q = a // b
        a, b = b, a - q * b
        h0, h1 = q * h0 + h1, h0
        k0, k1 = q * k0 + k1, k0
        yield h0, k0


def distance_from_half(d: int, p: int) -> Fraction:
    """(x mod 1) - 1/2 in units of 2^-64, x the value in units of its last bit."""
    value = Fraction(d) * Fraction(10) ** p
    e = value.numerator.bit_length() - value.denominator.bit_length()
    while Fraction(2) ** e > value:
        e -= 1
    while Fraction(2) ** (e + 1) <= value:
        e += 1
    x = value / Fraction(2) ** (e - 63)
    return (x - x.numerator // x.denominator - Fraction(1, 2)) * 2 ** 64


def cases(p: int, low: float, high: float):
    smallest, largest = 10 ** 18, 10 ** 19
    e_first = math.floor((18 + p) * math.log2(10)) - 1
    for e in range(e_first, e_first + 6):
        scale = Fraction(10) ** p / Fraction(2) ** (e - 63)
        for a, b in convergents(2 * scale):
            if b >= largest:
                break
            if a % 2 == 0 or b < 10 ** 15:
                continue
            for multiple in range(1, 2000, 2):
                d = multiple * b
                if d >= largest:
                    break
                if d < smallest or d % 10 == 0:
                    continue
                distance = distance_from_half(d, p)
                if low <= abs(distance) < high:
                    yield d, p, float(distance)


def main():
    near = "--near" in sys.argv
    powers = [int(a) for a in sys.argv[1:] if a != "--near"]
    low, high = (16, 2 ** 20) if near else (0, 1)
    seen = set()
    for p in powers:
        for d, power, distance in cases(p, low, high):
            if (d, power) not in seen:
                seen.add((d, power))
                print(d, power, f"{distance:.3f}")


if __name__ == "__main__":
    main()
