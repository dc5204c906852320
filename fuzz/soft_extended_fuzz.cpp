// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SoftExtended against the x87, bit for bit, on operands made of fuzzed
// bytes: the first byte picks the operation, then two 10-byte operands in
// the stored format and a power of two. Operands are made canonical first
// (the leading significand bit set exactly for a non-zero exponent): the x87
// refuses its unnormal encodings as invalid, and the program never makes
// one. The decimal reading of the first operand's significand under the
// power of ten is checked against strtold_l as well.
#include <locale.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/number/exact_decimal.h"
#include "core/number/soft_extended.h"

namespace {

using mevrano::SoftExtended;

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64, "the reference is the x87");

SoftExtended Canonical(const std::uint8_t* bytes) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    const std::uint64_t top = std::uint64_t{1} << 63;
    significand = (signAndExponent & 0x7FFF) != 0 ? significand | top : significand & ~top;
    return SoftExtended::FromBits(significand, signAndExponent);
}

void Check(const char* what, SoftExtended mine, long double x87) {
    const SoftExtended reference(x87);
    if (mine.Significand() == reference.Significand() && mine.SignAndExponent() == reference.SignAndExponent()) return;
    std::fprintf(stderr, "%s: %04x:%016llx, x87 %04x:%016llx\n", what, mine.SignAndExponent(),
                 static_cast<unsigned long long>(mine.Significand()), reference.SignAndExponent(),
                 static_cast<unsigned long long>(reference.Significand()));
    std::abort();
}

long double Hardware(SoftExtended x) { return static_cast<long double>(x); }

void CheckDecimal(std::uint64_t significand, int power) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string text = std::to_string(significand) + "e" + std::to_string(power);
    const mevrano::ExtendedFields mine = mevrano::NearestExtendedFields(significand, 0, power);
    Check(text.c_str(), SoftExtended::FromBits(mine.significand, static_cast<std::uint16_t>(mine.biasedExponent)),
          strtold_l(text.c_str(), nullptr, c));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 23) return 0;
    const SoftExtended a = Canonical(data + 1), b = Canonical(data + 11);
    std::int16_t power;
    std::memcpy(&power, data + 21, 2);
    switch (data[0] % 7) {
    case 0: Check("add", a + b, Hardware(a) + Hardware(b)); break;
    case 1: Check("subtract", a - b, Hardware(a) - Hardware(b)); break;
    case 2: Check("multiply", a * b, Hardware(a) * Hardware(b)); break;
    case 3: Check("divide", a / b, Hardware(a) / Hardware(b)); break;
    case 4: Check("scale", a.Scaled(power), __builtin_ldexpl(Hardware(a), power)); break;
    case 5: {
        const long double x = Hardware(a), y = Hardware(b);
        const int mine = (a == b) | (a < b) << 1 | (a <= b) << 2 | (a > b) << 3;
        const int x87 = (x == y) | (x < y) << 1 | (x <= y) << 2 | (x > y) << 3;
        if (mine != x87) Check("compare", SoftExtended(mine), x87);
        break;
    }
    default: CheckDecimal(a.Significand(), power % 5200); break;
    }
    return 0;
}
