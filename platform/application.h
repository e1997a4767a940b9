#pragma once

#include <memory>

namespace platform {

// The process-wide windowing session: the toolkit, the fixed style and the
// program's font. Exactly one exists while windows are in use.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the message loop until the main window is destroyed; returns 0.
    int Run();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
