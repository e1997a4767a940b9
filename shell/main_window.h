#pragma once

namespace zt {

class AnalyzerWindow;

// 1000 to 1009: open screens 1 to 10, only while no screen is open.
void OpenScreenCommand(AnalyzerWindow& window, int id);
// 1010 "Exit Program": closes the main window while no screen is open.
void ExitProgramCommand(AnalyzerWindow& window, int id);

}  // namespace zt
