#pragma once

#include <array>
#include <span>

#include "platform/menu_resource.h"
#include "screen_framework/analyzer_window.h"

namespace zt {

struct ButtonLayout {
    int Id;
    const char* Text;
    int X, Y, Width, Height;
};

// What a window of the program is made with, given by the window's own unit:
// its number, its title, the menu of its menu bar, its push buttons in
// creation (tab) order, whether opening it selects the two-year period, and
// its refresh rule (after a command changes the tested number or the period,
// the internal command sent to it, or 0 to repaint its chart area), and the
// help item of its menu with its dialog.
struct ScreenDescription {
    int ScreenId;
    const char* Title;
    const platform::MenuResource& (*Menu)();
    bool OpensOnTwoYears;
    std::span<const ButtonLayout> Buttons;
    int RefreshCommand = 0;
    HelpDialog Help{};
};

// A screen the main window opens, as the screen's folder gives it: its
// number, the text of the main window's button that opens it, the main
// window's help item for it with the item's text and dialog, how it is made
// over the main window, and, for a date-selection screen, the screen it opens
// and the help items of its own menu and of that screen (their dialogs are
// the main window's too). Where the button and item go is the main window's.
struct MainWindowEntry {
    int ScreenId;
    const char* ButtonText;
    const char* HelpText;
    HelpDialog Help;
    AnalyzerWindow* (*Construct)(AnalyzerWindow& mainWindow);
    int FollowOnId = 0;
    std::array<HelpDialog, 2> OtherHelp{};
};

template <class Screen>
AnalyzerWindow* ConstructOver(AnalyzerWindow& mainWindow) {
    return new Screen(&mainWindow);
}

// The construction every screen shares: ScreenId, buttons in table order, the
// caption-only window attributes, the menu, and the period reset where it applies.
void ConstructScreenFrame(AnalyzerWindow& screen, const ScreenDescription& description);

// A screen: a window with the title, buttons and menu of its description,
// made by the common construction. It knows its own description.
class ScreenWindow : public AnalyzerWindow {
public:
    int ScreenNumber() const override { return description_.ScreenId; }
    const ScreenDescription& Description() const { return description_; }
    std::span<const HelpDialog> HelpDialogs() const override;

protected:
    ScreenWindow(AnalyzerWindow* parent, const ScreenDescription& description);

private:
    const ScreenDescription& description_;
};

// The About and help items of the main window's menu, greyed while a screen
// is open.
void DisableMainMenu(AnalyzerWindow& mainWindow);
void EnableMainMenu(AnalyzerWindow& mainWindow);

// The chart area (3, 3) to (637, 394) of the window, repainted without erasing.
void InvalidateChartArea(AnalyzerWindow& window);

// Sends an internal command to the main window, which delivers it to the
// screen in front; returns when its handler has finished.
void SendInternalCommand(int id);

// The Exit of a first-level screen: back to the main window. Ignored while a
// follow-on screen is in front.
void ExitFirstLevelScreen(AnalyzerWindow& screen, int id);

}  // namespace zt
