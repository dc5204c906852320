// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's errors. Each carries the message the error display shows;
// the display appends a period to it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace mevrano {

class MevranoError : public std::runtime_error {
public:
    explicit MevranoError(std::string message) : std::runtime_error(message), message_(std::move(message)) {}
    // The whole message; what() would stop at a NUL byte typed into the text.
    const std::string& Message() const { return message_; }
    // The text of the error box: the message and its period.
    std::string DisplayText() const { return message_ + "."; }

private:
    std::string message_;
};

// A text that is not a number.
class ConversionError : public MevranoError {
public:
    explicit ConversionError(std::string_view text);
    // Messages built from a pattern never exceed this many bytes.
    static constexpr std::size_t kMessageLimit = 4096;
};

// Overflow, division by zero or an invalid operation in extended arithmetic.
class ArithmeticError : public MevranoError {
public:
    enum class Kind { Overflow, DivisionByZero, InvalidOperation };
    explicit ArithmeticError(Kind kind);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace mevrano
