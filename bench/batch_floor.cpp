// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for the batch job: read the same batch lines, take the text
// after the third tab, strtold, one multiply and one divide by two fixed
// factors, snprintf "%.7Lg". No catalogue, no checks.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const long double toFactor = 100.0L, fromFactor = 39.37007874L;
    std::string line;
    char out[64];
    while (std::getline(std::cin, line)) {
        std::size_t value = 0;
        for (int tabs = 0; tabs < 3; ++tabs) {
            const std::size_t tab = line.find('\t', value);
            if (tab == std::string::npos) break;
            value = tab + 1;
        }
        const long double v = std::strtold(line.c_str() + value, nullptr);
        const int n = std::snprintf(out, sizeof out, "%.7Lg\n", v * toFactor / fromFactor);
        std::cout.write(out, n);
    }
}
