#pragma once

namespace zt {

class AnalyzerWindow;

// The help items of every menu: a modal help dialog owned by the window the
// command was delivered to.
void HelpCommand(AnalyzerWindow& window, int id);
// 12: the About box.
void AboutCommand(AnalyzerWindow& window, int id);

}  // namespace zt
