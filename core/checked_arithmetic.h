// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Extended arithmetic that raises ArithmeticError where the hardware would
// trap: overflow, division by zero, invalid operation. Underflow and inexact
// results stay silent. Operands are always finite. Inline, so that a value
// stays in its register between the steps of a conversion; the raising is
// out of line.
#pragma once

#include <cmath>

#include "core/number/extended.h"

namespace mevrano {

// With finite operands an infinite result can only be an overflow and a NaN
// only an invalid operation.
[[noreturn]] void RaiseForNonFinite(Extended result);
// A zero divisor: division by zero, or invalid for zero by zero.
[[noreturn]] void RaiseForZeroDivisor(Extended dividend);

inline Extended Checked(Extended result) {
    if (!IsFinite(result)) [[unlikely]]
        RaiseForNonFinite(result);
    return result;
}

inline Extended Add(Extended a, Extended b) { return Checked(a + b); }
inline Extended Sub(Extended a, Extended b) { return Checked(a - b); }
inline Extended Mul(Extended a, Extended b) { return Checked(a * b); }

inline Extended Div(Extended a, Extended b) {
    if (b == 0) [[unlikely]]
        RaiseForZeroDivisor(a);
    return Checked(a / b);
}

}  // namespace mevrano
