// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checked_arithmetic.h"

#include "core/errors.h"

namespace mevrano {

// Turns a failed step of the checked operations into an ArithmeticError, choosing its kind from
// the one value handed over.
void RaiseForNonFinite(Extended result) {
    throw ArithmeticError(IsNan(result) ? ArithmeticError::Kind::InvalidOperation : ArithmeticError::Kind::Overflow);
}

// Negative zero equals 0 here, so -0 / 0 is invalid too, while 5 / 0 is a division by zero.
void RaiseForZeroDivisor(Extended dividend) {
    throw ArithmeticError(dividend == 0 ? ArithmeticError::Kind::InvalidOperation
                                        : ArithmeticError::Kind::DivisionByZero);
}

}  // namespace mevrano
