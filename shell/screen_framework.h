#pragma once

#include <cstdint>
#include <span>

#include "shell/analyzer_window.h"

namespace zt {

// The screen in front: 0 while only the main window is shown, 1 to 13 for a screen.
inline std::int16_t ScreenId = 0;

// Commands that handlers send to the main window; they reach the screen in front.
inline constexpr int CM_CALENDAR_REFRESH = 11115;
inline constexpr int CM_PATTERN_REFRESH = 11116;
inline constexpr int CM_SKIPPING_REFRESH = 11117;
inline constexpr int CM_ENTRY_CLICK = 11118;

struct ButtonLayout {
    int id;
    const char* text;
    int x, y, width, height;
};

struct ScreenDescription {
    int screenId;
    const char* title;
    const char* menu;
    bool opensOnTwoYears;  // sets PeriodIndex to 1 when constructed
    std::span<const ButtonLayout> buttons;
};

// Screens 1 to 13.
const ScreenDescription& DescribeScreen(int screenId);
// The main window's eleven buttons in creation order.
std::span<const ButtonLayout> MainWindowButtons();

// The construction every screen shares: ScreenId, buttons in table order, the
// caption-only window attributes, the menu, and the period reset where it applies.
void ConstructScreenFrame(AnalyzerWindow& screen, int screenId);

// Constructs the object of a screen's class; the opener then creates the window.
AnalyzerWindow* ConstructScreen(int screenId, AnalyzerWindow& parent);

void DisableMainMenu(AnalyzerWindow& mainWindow);
void EnableMainMenu(AnalyzerWindow& mainWindow);

// The chart area (3, 3) to (637, 394) of the window, repainted without erasing.
void InvalidateChartArea(AnalyzerWindow& window);

// Sends an internal command to the main window, which delivers it to the
// screen in front; returns when its handler has finished.
void SendInternalCommand(int id);

// Exit 1013 of a first-level screen.
void ExitFirstLevelScreen(AnalyzerWindow& screen, int id);

}  // namespace zt
