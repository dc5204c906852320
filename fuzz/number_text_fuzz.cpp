// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to ParseNumber under both decimal marks and checks
// that whatever FormatResult writes is a well-formed result text, that the
// conversion error is the only exception that ever leaves the parse, and
// that the fast reading gives the value strtold_l gives, bit for bit.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/number_text.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "invariant broken: %s in \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The shape -?D+(M D+)?(E-?D+)? with at most seven significant digits in the
// part before the exponent. Blanks, '+', the other mark and a mark without a
// digit after it all fail the shape.
void CheckResultText(const std::string& out, char mark) {
    if (out.empty()) Fail("empty result", out);
    std::size_t i = 0;
    if (out[i] == '-') ++i;
    int significant = 0;
    bool leadingZeros = true;
    auto readDigits = [&](const char* what) {
        const std::size_t start = i;
        for (; i < out.size() && IsDigit(out[i]); ++i) {
            if (out[i] != '0') leadingZeros = false;
            if (!leadingZeros) ++significant;
        }
        if (i == start) Fail(what, out);
    };
    readDigits("no digit where the number starts");
    if (i < out.size() && out[i] == mark) {
        ++i;
        readDigits("decimal mark without a digit after it");
        if (out[i - 1] == '0') Fail("trailing zero after the decimal mark", out);
    }
    if (significant > 7) Fail("more than seven significant digits", out);
    if (i < out.size() && out[i] == 'E') {
        ++i;
        if (i < out.size() && out[i] == '-') ++i;
        const std::size_t start = i;
        for (; i < out.size() && IsDigit(out[i]); ++i) {
        }
        if (i == start) Fail("exponent without digits", out);
        if (out[start] == '0') Fail("exponent with a leading zero", out);
    }
    if (i != out.size()) Fail("unexpected character (blank, '+', grouping mark ...)", out);
}

void CheckConversionMessage(const mevrano::ConversionError& e, std::string_view text) {
    std::string expected = "'";
    expected += text;
    expected += "' is not a valid floating point value";
    if (expected.size() > mevrano::ConversionError::kMessageLimit)
        expected = "Format result longer than 4096 characters";
    if (expected != e.Message()) Fail("conversion error message does not quote the text", text);
}

// The decimal exponent a result text writes after "E", or 0.
int WrittenExponent(const std::string& out) {
    const std::size_t e = out.find('E');
    return e == std::string::npos ? 0 : std::atoi(out.c_str() + e + 1);
}

// A result text read back shows itself again, except where its rounding
// crossed an end of the extended range: past the largest value it no longer
// parses, and below the smallest normal value it may read as a subnormal,
// shown as 0.
void CheckReadsBack(const std::string& out, char mark) {
    std::string again;
    try {
        again = mevrano::FormatResult(mevrano::ParseNumber(out, {.decimal = mark}), {.decimal = mark});
    } catch (const mevrano::ConversionError&) {
        if (WrittenExponent(out) != 4932) Fail("result text does not read back", out);
        return;
    }
    if (again != out && WrittenExponent(out) > -4931) Fail("result text reads back as another", out);
}

// The same refusal, or the same sign, exponent and significand.
void CheckSameAsExactReading(std::string_view text, char mark) {
    const std::optional<mevrano::Extended> fast = mevrano::TryParseNumber(text, {.decimal = mark});
    const std::optional<mevrano::Extended> exact = mevrano::TryParseNumberExactly(text, {.decimal = mark});
    if (!fast || !exact) {
        if (fast || exact) Fail("only one of the fast and the exact reading accepts", text);
        return;
    }
    const mevrano::ExtendedFields a = mevrano::FieldsOf(*fast), b = mevrano::FieldsOf(*exact);
    if (a.significand != b.significand || a.biasedExponent != b.biasedExponent || a.negative != b.negative)
        Fail("the fast reading differs from strtold_l", text);
}

void RunWithMark(std::string_view text, char mark) {
    CheckSameAsExactReading(text, mark);
    try {
        const std::string out = mevrano::FormatResult(mevrano::ParseNumber(text, {.decimal = mark}), {.decimal = mark});
        CheckResultText(out, mark);
        CheckReadsBack(out, mark);
    } catch (const mevrano::ConversionError& e) {
        CheckConversionMessage(e, text);
    } catch (...) {
        Fail("an exception other than the conversion error escaped", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RunWithMark(text, '.');
    RunWithMark(text, ',');
    return 0;
}
