// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry points into the module: C functions that take UTF-8 texts
// and return a JSON text that stays valid until the next call. A text typed
// by the user comes with its length in bytes, so that a NUL within it is
// part of the text and not its end.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "web/web_answers.h"

namespace {

std::string& LastAnswer() {
    static std::string answer;
    return answer;
}

const char* Keep(std::string answer) {
    LastAnswer() = std::move(answer);
    return LastAnswer().c_str();
}

mevrano::NumberMarks Marks(const char* decimal, const char* grouping) {
    return mevrano::web::MarksFrom(decimal, grouping);
}

std::string_view Typed(const char* text, int length) {
    return length > 0 ? std::string_view(text, static_cast<std::size_t>(length)) : std::string_view();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* mevrano_catalogue() { return Keep(mevrano::web::CatalogueJson()); }

EMSCRIPTEN_KEEPALIVE const char* mevrano_convert(int code, int from, int to, const char* input, int length,
                                                 const char* decimal, const char* grouping) {
    return Keep(mevrano::web::ConvertJson(code, from, to, Typed(input, length), Marks(decimal, grouping)));
}

EMSCRIPTEN_KEEPALIVE const char* mevrano_units(int code, int from, const char* input, int length, const char* decimal,
                                               const char* grouping) {
    return Keep(mevrano::web::UnitsJson(code, from, Typed(input, length), Marks(decimal, grouping)));
}

EMSCRIPTEN_KEEPALIVE const char* mevrano_how(int code, int from, int to, const char* decimal, const char* grouping) {
    return Keep(mevrano::web::HowJson(code, from, to, Marks(decimal, grouping)));
}

EMSCRIPTEN_KEEPALIVE const char* mevrano_phrase(const char* text, int length, const char* decimal,
                                                const char* grouping) {
    return Keep(mevrano::web::PhraseJson(Typed(text, length), Marks(decimal, grouping)));
}

}  // extern "C"
