// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Extended arithmetic that raises ArithmeticError where the hardware would
// trap: overflow, division by zero, invalid operation. Underflow and inexact
// results stay silent. Operands are always finite.
#pragma once

#include "core/extended.h"

namespace mevrano {

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);

}  // namespace mevrano
