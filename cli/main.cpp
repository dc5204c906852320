#include <iostream>
#include <string_view>
#include <vector>

#include "cli/converter_cli.h"
#include "core/number_marks.h"

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    mevrano::LoadNumberMarks();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return mevrano::cli::Run(arguments, std::cin, std::cout, std::cerr);
}
