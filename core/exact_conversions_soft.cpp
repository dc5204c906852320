// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exact conversions where Extended is SoftExtended: our own big-integer
// arithmetic, since the C library knows only the machine's long double. The
// build picks this file or exact_conversions_x87.cpp.

#include "core/decimal_image.h"
#include "core/exact_decimal.h"
#include "core/nearest_extended.h"

namespace mevrano {

Extended ExactNearestExtended(Extended integer, long power) {
    const ExtendedFields fields = FieldsOf(integer);
    const int binaryExponent = fields.biasedExponent == 0 ? 1 - ExtendedFields::kBias - 63 : fields.BinaryExponent();
    return FromFields(NearestExtendedFields(fields.significand, binaryExponent, power));
}

EighteenDigits ExactEighteenDigits(Extended value) { return ExactEighteenDigitsOfFields(FieldsOf(value)); }

// SoftExtended rounds so by construction.
bool RoundsToNearestExtended() { return true; }

}  // namespace mevrano
