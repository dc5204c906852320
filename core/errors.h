// The program's errors. Each carries the message the error display shows;
// the display appends a period to it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace mevrano {

class MevranoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // The text of the error box: the message and its period.
    std::string DisplayText() const { return std::string(what()) + "."; }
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
