// Writes the compiled-in draw history, draw_history/shipped_draws.inc, or the
// file named by the first argument.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/shipped_draws_generator.h"

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "draw_history/shipped_draws.inc";
    const std::string text = zt::tools::GenerateShippedDrawsFile();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "zt-make-shipped-draws: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
