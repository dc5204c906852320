// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the catalogue the module gives the page, so that the page's build
// can write the window's texts, grid and first lists into the page itself:
// they show before the module has loaded, and without it.
#include <iostream>

#include "web/web_answers.h"

int main() {
    std::cout << mevrano::web::CatalogueJson() << '\n';
    return std::cout.good() ? 0 : 1;
}
