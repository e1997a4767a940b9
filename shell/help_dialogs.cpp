#include "shell/help_dialogs.h"

namespace zt {

void HelpCommand(AnalyzerWindow&, int) {}
void AboutCommand(AnalyzerWindow&, int) {}

}  // namespace zt
