// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's entry points into the module: C functions that take UTF-8 texts
// and return a JSON text that stays valid until the next call.
#include <emscripten/emscripten.h>

#include <string>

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

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* mevrano_catalogue() { return Keep(mevrano::web::CatalogueJson()); }

EMSCRIPTEN_KEEPALIVE const char* mevrano_convert(int code, int from, int to, const char* input,
                                                 const char* decimal, const char* grouping) {
    return Keep(mevrano::web::ConvertJson(code, from, to, input, Marks(decimal, grouping)));
}

EMSCRIPTEN_KEEPALIVE const char* mevrano_phrase(const char* text, const char* decimal,
                                                const char* grouping) {
    return Keep(mevrano::web::PhraseJson(text, Marks(decimal, grouping)));
}

}  // extern "C"
