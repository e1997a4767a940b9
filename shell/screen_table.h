#pragma once

#include <span>
#include <string_view>

#include "platform/dialog.h"
#include "screen_framework/screen_framework.h"

namespace zt {

// A screen of the screen list and where the main window's button for it
// stands; the button is 229 by 35 pixels.
struct ListedScreen {
    const MainWindowEntry* Entry;
    int ButtonX;
    int ButtonY;
};

// The screens the main window opens, in the order of its buttons and of its
// help menu.
std::span<const ListedScreen> ScreenList();

// Constructs the object of a screen of the list, with the main window as
// parent; the opener then creates the window. Null for a number the list
// does not hold. The date-selection screens open their own follow-on screens.
AnalyzerWindow* ConstructScreen(int screenId, AnalyzerWindow& mainWindow);

// The screen of the list that is open while screen `screenId` is in front:
// the screen itself, or the date-selection screen below a follow-on screen;
// 0 for a number no screen has.
int FirstLevelScreenOf(int screenId);

// The highest ScreenId of any screen.
int HighestScreenId();

// Every help item of the program with its dialog: first the main window's
// menu, one for each screen it opens, then those of the screens' own menus
// that open other dialogs.
std::span<const HelpDialog> ProgramHelp();

// The About box and the help dialogs of every screen by name, without regard
// to letter case; null for an unknown name.
const platform::DialogTemplate* FindDialogTemplate(std::string_view name);

}  // namespace zt
