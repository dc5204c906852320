// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/errors.h"

namespace mevrano {
namespace {

std::string ConversionMessage(std::string_view text) {
    std::string message = "'";
    message += text;
    message += "' is not a valid floating point value";
    // The limit counts bytes of the whole message. The fixed wording takes 38, so a text of 4058
    // bytes still fits and one of 4059 gets the substitute.
    if (message.size() > ConversionError::kMessageLimit)
        return "Format result longer than 4096 characters";
    return message;
}

const char* ArithmeticMessage(ArithmeticError::Kind kind) {
    switch (kind) {
    case ArithmeticError::Kind::Overflow: return "Floating point overflow";
    case ArithmeticError::Kind::DivisionByZero: return "Floating point division by zero";
    case ArithmeticError::Kind::InvalidOperation: return "Invalid floating point operation";
    }
    // Reached only by a value that is none of the enumerators.
    return "Invalid floating point operation";
}

}  // namespace

ConversionError::ConversionError(std::string_view text) : MevranoError(ConversionMessage(text)) {}

// The base is built before kind_ is set, so the message comes from the parameter.
ArithmeticError::ArithmeticError(Kind kind) : MevranoError(ArithmeticMessage(kind)), kind_(kind) {}

}  // namespace mevrano
