// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87 backend (see backend.h): Extended is the x87's long double, which
// the C library reads and writes exactly.

#include <fpu_control.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/number/backend.h"
#include "core/number/format.h"

namespace mevrano {
namespace {

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// "12345e-7": every digit of the integer, then the power.
std::string DecimalText(Extended integer, long power) {
    std::array<char, kLargestFinitePowerOfTen + 32> text;
    char* end;
    if (integer < 0x1p64L) {
        end = std::to_chars(text.data(), text.data() + text.size(), static_cast<std::uint64_t>(integer)).ptr;
    } else {
        // Printing an integer with no decimals is exact, and no locale
        // setting enters it.
        end = text.data() + std::snprintf(text.data(), text.size(), "%.0Lf", integer);
    }
    *end++ = 'e';
    end = std::to_chars(end, text.data() + text.size(), power).ptr;
    return std::string(text.data(), end);
}

}  // namespace

Extended ExactNearestExtended(Extended integer, long power) {
    return strtold_l(DecimalText(integer, power).c_str(), nullptr, CLocale());
}

EighteenDigits ExactEighteenDigits(Extended value) {
    // "d.ddddddddddddddddde±x"
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::scientific, kImageDigits - 1);
    std::uint64_t digits = buffer[0] - '0';
    for (int i = 0; i < kImageDigits - 1; ++i) digits = digits * 10 + (buffer[2 + i] - '0');
    const char* exponentText = buffer.data() + 2 + (kImageDigits - 1) + 1;
    int exponent = 0;
    std::from_chars(exponentText + (*exponentText == '+' ? 1 : 0), result.ptr, exponent);
    return {digits, exponent + 1};
}

bool RoundsToNearestExtended() {
    fpu_control_t word;
    _FPU_GETCW(word);
    return (word & _FPU_EXTENDED) == _FPU_EXTENDED && (word & _FPU_RC_ZERO) == _FPU_RC_NEAREST;
}

std::string ShortestText(Extended value) {
    std::array<char, 64> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

std::string GeneralText(Extended value, int digits) {
    std::array<char, 64> text;
    const int length = std::snprintf(text.data(), text.size(), "%.*Lg", digits, value);
    return {text.data(), static_cast<std::size_t>(std::max(0, std::min(length, int{text.size()} - 1)))};
}

}  // namespace mevrano
