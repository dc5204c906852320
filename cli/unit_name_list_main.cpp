// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the unit name list from the tables at build time, so that what a
// user reads beside the manual is always what the program takes.
#include <fstream>
#include <iostream>

#include "cli/unit_listing.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: mevrano-unit-name-list OUTPUT_FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    mevrano::cli::WriteUnitNameList(out);
    out.close();
    if (!out) {
        std::cerr << "mevrano-unit-name-list: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
