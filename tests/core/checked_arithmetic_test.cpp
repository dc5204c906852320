// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/checked_arithmetic.h"
#include "core/errors.h"

namespace mevrano {
namespace {

using Limits = std::numeric_limits<Extended>;
using Operation = std::function<Extended(Extended, Extended)>;
using Kind = ArithmeticError::Kind;

// Runs Add, Sub, Mul and Div through tables of operands and checks which calls raise an
// ArithmeticError and which return a plain value. A failing row passes only when the error's kind,
// its message and its display text all match; a quiet row must return the expected value. The
// operation is stored as a callable, so one loop serves all four functions, and the row's name
// labels any failure report.
struct FailingCase {
    const char* name;
    Operation operation;
    Extended a;
    Extended b;
    Kind kind;
    const char* message;
};

TEST(CheckedArithmetic, FailuresRaiseTheirError) {
    const Extended max = Limits::max();
    // The sign of a zero divisor makes no difference, but a zero dividend does: 1 / -0 is a
    // division by zero, while 0 / 0 is an invalid operation.
    const FailingCase kCases[] = {
        {"max * 2", Mul, max, 2, Kind::Overflow, "Floating point overflow"},
        {"-max * 2", Mul, -max, 2, Kind::Overflow, "Floating point overflow"},
        {"max + max", Add, max, max, Kind::Overflow, "Floating point overflow"},
        {"-max - max", Sub, -max, max, Kind::Overflow, "Floating point overflow"},
        {"max / smallest subnormal", Div, max, Limits::denorm_min(), Kind::Overflow,
         "Floating point overflow"},
        {"1 / 0", Div, 1, 0, Kind::DivisionByZero, "Floating point division by zero"},
        {"-1 / 0", Div, -1, 0, Kind::DivisionByZero, "Floating point division by zero"},
        {"1 / -0", Div, 1, -0.0L, Kind::DivisionByZero, "Floating point division by zero"},
        {"0 / 0", Div, 0, 0, Kind::InvalidOperation, "Invalid floating point operation"},
    };
    for (const FailingCase& c : kCases) {
        try {
            c.operation(c.a, c.b);
            // Reached only when the call returned normally; without it a row that raises nothing
            // would pass unnoticed.
            ADD_FAILURE() << c.name << " raised nothing";
        } catch (const ArithmeticError& e) {
            EXPECT_EQ(e.kind(), c.kind) << c.name;
            EXPECT_STREQ(e.what(), c.message) << c.name;
            EXPECT_EQ(e.DisplayText(), std::string(c.message) + ".") << c.name;
        }
    }
}

struct QuietCase {
    const char* name;
    Operation operation;
    Extended a;
    Extended b;
    Extended expected;
};

// Results below the normal range stay subnormal (or zero when they round
// there); they are never flushed and raise nothing.
TEST(CheckedArithmetic, UnderflowIsSilent) {
    const Extended minNormal = Limits::min();
    const Extended tiny = Limits::denorm_min();
    // The subtraction leaves 1 - 3/4 = 1/4 of the smallest normal, hence the scaling by 2^-2. In
    // the last row 1E-8000 lies far below half the smallest subnormal, so it rounds to 0.
    const QuietCase kCases[] = {
        {"min normal / 2", Div, minNormal, 2, ScaleByPowerOfTwo(minNormal, -1)},
        {"min normal * 0.5", Mul, minNormal, 0.5L, ScaleByPowerOfTwo(minNormal, -1)},
        {"min normal - 3/4 min normal", Sub, minNormal, minNormal * 0.75L, ScaleByPowerOfTwo(minNormal, -2)},
        {"smallest subnormal * 3", Mul, tiny, 3, 3 * tiny},
        {"smallest subnormal / 2, a tie to zero", Div, tiny, 2, 0},
        {"smallest subnormal + smallest subnormal", Add, tiny, tiny, 2 * tiny},
        {"1E-4000 * 1E-4000", Mul, 1e-4000L, 1e-4000L, 0},
    };
    for (const QuietCase& c : kCases) {
        // No row expects -1, so a result left unassigned cannot match by chance.
        Extended result = -1;
        ASSERT_NO_THROW(result = c.operation(c.a, c.b)) << c.name;
        EXPECT_EQ(result, c.expected) << c.name;
        // A biased exponent of 0 is shared by zero and the subnormals, so the result is also
        // tested against zero.
        if (c.expected != 0) {
            EXPECT_TRUE(result != 0 && FieldsOf(result).biasedExponent == 0) << c.name << ": subnormal";
        }
    }
}

TEST(CheckedArithmetic, OrdinaryResultsAreRoundedToExtended) {
    const QuietCase kCases[] = {
        {"1 / 3", Div, 1, 3, 1.0L / 3},
        {"0.1 + 0.2", Add, 0.1L, 0.2L, 0.1L + 0.2L},
        {"max * 1", Mul, Limits::max(), 1, Limits::max()},
        {"max - max", Sub, Limits::max(), Limits::max(), 0},
        {"0 / 5", Div, 0, 5, 0},
    };
    for (const QuietCase& c : kCases) EXPECT_EQ(c.operation(c.a, c.b), c.expected) << c.name;
}

}  // namespace
}  // namespace mevrano
