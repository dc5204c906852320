// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one boundary between Qt's D-Bus dispatch and our handlers: no
// exception may unwind through Qt's frames, and a launcher that asked is
// better served by an empty answer than by an error reply.
#pragma once

#include <cstdio>
#include <exception>
#include <utility>

namespace mevrano {

template <class Handler, class Result>
Result Answered(const char* method, Handler&& handler, Result fallback) noexcept {
    try {
        return handler();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mevrano-search: %s: %s\n", method, error.what());
    } catch (...) {
        std::fprintf(stderr, "mevrano-search: %s failed\n", method);
    }
    return fallback;
}

template <class Handler>
void Answered(const char* method, Handler&& handler) noexcept {
    Answered(
        method,
        [&] {
            handler();
            return 0;
        },
        0);
}

}  // namespace mevrano
