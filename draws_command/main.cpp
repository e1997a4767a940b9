// zorvanta-draws: your own draws in and out of Zorvanta Analyzer.
#include <iostream>

#include "draws_command/draws_command.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return zt::RunDrawsCommand(argc, argv, {std::cin, std::cout, std::cerr});
}
