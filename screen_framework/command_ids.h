#pragma once

// The numbers the screens share by name: commands of buttons and menu
// items, and the internal commands handlers send each other. A range of
// commands is a base plus the number it stands for.

namespace zt {

// ScreenId when no screen is open. Every screen's number is in its own
// folder, beside the help items of its menu.
namespace screen {
inline constexpr int kMainWindowOnly = 0;
}  // namespace screen

namespace command {

// Buttons. The main window's button OpenScreen(n) opens screen n.
inline constexpr int kOpenScreenBase = 999;
constexpr int OpenScreen(int screenId) { return kOpenScreenBase + screenId; }
inline constexpr int kExitProgram = 1010;
inline constexpr int kExit = 1013;  // a first-level screen back to the main window
inline constexpr int kNumberDown = 1015;
inline constexpr int kNumberUp = 1016;
inline constexpr int kExitFollowOn = 1017;  // a follow-on screen back to its date-selection screen
inline constexpr int kGenerate = 1019;
inline constexpr int kOpenFollowOn = 1020;  // "View Chart", "Enter/Change Data", "View Graph"
inline constexpr int kOneDrawBack = 1021;
inline constexpr int kOneDrawAhead = 1022;
inline constexpr int kEightDrawsBack = 1023;
inline constexpr int kEightDrawsAhead = 1024;
inline constexpr int kFirstEnteredDraw = 1025;
inline constexpr int kLastEnteredDraw = 1026;
inline constexpr int kSaveDraw = 1000;  // on the draw-entry screen only
// The period buttons: PeriodButton(p) selects period p (1 to 5).
inline constexpr int kPeriodButtonBase = 716;
constexpr int PeriodButton(int period) { return kPeriodButtonBase + period; }

// Menu items.
inline constexpr int kAbout = 12;
// "Time Period": TimePeriod(p) selects period p (1 to 6).
inline constexpr int kTimePeriodBase = 100;
constexpr int TimePeriod(int period) { return kTimePeriodBase + period; }
// "Number to Test": NumberToTest(n) tests number n (1 to 42).
inline constexpr int kNumberToTestBase = 600;
constexpr int NumberToTest(int number) { return kNumberToTestBase + number; }
// "Go Back" and "Go Forward": step k (1 to 4) moves 100, 200, 500 or 1000 draws.
inline constexpr int kGoStepCount = 4;
inline constexpr int kGoBackBase = 300;
inline constexpr int kGoForwardBase = 400;
constexpr int GoBack(int step) { return kGoBackBase + step; }
constexpr int GoForward(int step) { return kGoForwardBase + step; }

// Internal commands: sent to the main window, they reach the screen in front.
// The date-selection screens' is here; a screen's own is in its folder.
inline constexpr int CM_CALENDAR_REFRESH = 11115;

}  // namespace command
}  // namespace zt
