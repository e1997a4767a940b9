#include "shell/analyzer_app.h"

int main(int argc, char** argv) {
    zt::AnalyzerApp app("ZT");
    return app.Run(argc, argv);
}
