#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/converter_cli.h"
#include "core/number_marks.h"

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    // Someone typing values wants each result before typing the next one;
    // piped input is best served by fully buffered output.
    if (!isatty(STDIN_FILENO)) std::cin.tie(nullptr);
    mevrano::LoadNumberMarks();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return mevrano::cli::Run(arguments, std::cin, std::cout, std::cerr);
}
