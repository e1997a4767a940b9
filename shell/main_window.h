#pragma once

#include "shell/analyzer_window.h"

namespace zt {

// The main window: the picture, the ten buttons that open screens 1 to 10
// while no screen is open, "Exit Program", and the About and help items of
// its menu.
class AnalyzerMainWindow : public AnalyzerWindow {
public:
    AnalyzerMainWindow();

protected:
    std::span<const CommandEntry> OwnCommands() const override;

private:
    void Open(int id);
    void ExitProgram(int id);
    void About(int id);
};

// Constructs the main window as the program starts, after StartProgram; the
// caller then creates it.
AnalyzerWindow* ConstructMainWindow();

}  // namespace zt
