#pragma once

#include "platform/window.h"

namespace zt {

class AnalyzerWindow;

// Looks a command up in the one table shared by every window of the program
// and runs its handler for the window it was delivered to. False when the
// table has no entry for it.
bool DispatchSharedCommand(AnalyzerWindow& window, int id, platform::CommandSource source);

}  // namespace zt
