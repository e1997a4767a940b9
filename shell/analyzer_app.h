#pragma once

#include <string>

namespace zt {

// The application object "ZT": ends at once, silently, when another copy of
// the program runs; otherwise constructs the main window and runs the
// message loop until the main window is destroyed.
class AnalyzerApp {
public:
    explicit AnalyzerApp(std::string name) : name_(std::move(name)) {}
    // Returns the program's exit code, 0 in every case.
    int Run(int& argc, char** argv);

private:
    std::string name_;
};

}  // namespace zt
