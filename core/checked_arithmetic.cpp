// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checked_arithmetic.h"

#include <cmath>

#include "core/errors.h"

namespace mevrano {
namespace {

// With finite operands an infinite result can only be an overflow and a NaN
// only an invalid operation.
Extended Checked(Extended result) {
    if (std::isnan(result)) throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
    if (std::isinf(result)) throw ArithmeticError(ArithmeticError::Kind::Overflow);
    return result;
}

}  // namespace

Extended Add(Extended a, Extended b) { return Checked(a + b); }
Extended Sub(Extended a, Extended b) { return Checked(a - b); }
Extended Mul(Extended a, Extended b) { return Checked(a * b); }

Extended Div(Extended a, Extended b) {
    if (b == 0) {
        throw ArithmeticError(a == 0 ? ArithmeticError::Kind::InvalidOperation
                                     : ArithmeticError::Kind::DivisionByZero);
    }
    return Checked(a / b);
}

}  // namespace mevrano
