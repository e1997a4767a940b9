#pragma once

// The program's windows and dialogs written out as text, as a person meets
// them: every window's title, buttons and menus, the dialog each help and
// About item opens, and every control of those dialogs. Tests compare it with
// the snapshot file tests/snapshots/windows-and-dialogs.txt; run
//
//   ZT_UPDATE_SNAPSHOTS=1 build/test-plain/tests/zt_gui_tests --gtest_filter='ProgramSnapshot.*'
//
// to write the file anew after a change the program means to make.

#include <string>
#include <vector>

#include <QAction>

#include "platform/dialog.h"
#include "platform/window.h"

namespace zt::testing {

// "id text (x, y, w, h)" of every button in creation order, " default" after
// a default button.
std::vector<std::string> DescribeButtons(platform::Window& window);

// The menu bar, one line per popup and item, nested items indented, the
// popups at the right end of the bar last.
std::vector<std::string> DescribeMenuBar(platform::Window& window);

// The items of the "About" and "Help" popups of the window's menu bar, in
// menu order.
std::vector<QAction*> DialogItems(platform::Window& window);

// The template's caption, place, size, font and every control, one per line.
std::vector<std::string> DescribeDialogTemplate(const platform::DialogTemplate& dialogTemplate);

// The path of the snapshot file and whether a run should write it anew.
std::string SnapshotPath(const std::string& name);
bool UpdatingSnapshots();

}  // namespace zt::testing
