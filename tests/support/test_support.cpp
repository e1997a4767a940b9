#include "support/test_support.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "draw_history/saved_draws.h"
#include "platform/window_native.h"
#include "screen_framework/command_ids.h"
#include "screen_framework/program_state.h"
#include "screens/frequency/frequency_screen.h"
#include "shell/main_window.h"
#include "shell/screen_table.h"
#include "support/saved_draws_files.h"
#include "tools/offscreen_session.h"

namespace zt::testing {

void Settle() { tools::Settle(); }

QPushButton* Button(platform::Window& window, int id) {
    auto& buttons = window.Native()->Buttons;
    auto it = buttons.find(id);
    return it == buttons.end() ? nullptr : it->second;
}

QAction* MenuAction(platform::Window& window, int id) {
    auto& actions = window.Native()->Actions;
    auto it = actions.find(id);
    return it == actions.end() ? nullptr : it->second;
}

void Click(platform::Window& window, int id) {
    QPushButton* button = Button(window, id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

void ChooseMenu(platform::Window& window, int id) {
    QAction* action = MenuAction(window, id);
    ASSERT_NE(action, nullptr) << "no menu item " << id;
    action->trigger();
    Settle();
}

void PressAt(platform::Window& window, int x, int y) {
    QTest::mousePress(window.Native()->Client, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    QTest::mouseRelease(window.Native()->Client, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    Settle();
}

platform::RecordingDeviceContext PaintAll(platform::Window& window) {
    platform::RecordingDeviceContext recorder;
    window.SetDrawingRecorder(&recorder);
    window.Native()->Client->PendingPaint += QRect(0, 0, platform::kClientWidth, platform::kClientHeight);
    window.Native()->Client->repaint();
    window.SetDrawingRecorder(nullptr);
    return recorder;
}

void ExpectTextsAt(const platform::RecordingDeviceContext& drawn, std::initializer_list<ExpectedText> texts) {
    const platform::Rgb lightGrey{192, 192, 192};
    for (const ExpectedText& t : texts) {
        const platform::TextCall* call = drawn.TextAt(t.X, t.Y);
        ASSERT_NE(call, nullptr) << t.Text << " at (" << t.X << ", " << t.Y << ")";
        EXPECT_EQ(call->Text, t.Text);
        EXPECT_EQ(call->TextColour, t.Colour) << t.Text;
        EXPECT_EQ(call->Background, lightGrey) << t.Text;
    }
}

void ProgramTest::SetUp() {
    ASSERT_TRUE(dataHome_.isValid());
    if (const char* dataHome = std::getenv("XDG_DATA_HOME")) sessionDataHome_ = dataHome;
    setenv("XDG_DATA_HOME", dataHome_.path().toStdString().c_str(), 1);
    StartProgram();
    main_ = ConstructMainWindow();
    main_->Create();
    Settle();
}

void ProgramTest::TearDown() {
    if (MainWindow() != nullptr) MainWindow()->DestroyNow();
    Settle();
    setenv("XDG_DATA_HOME", sessionDataHome_.c_str(), 1);
    // Lets go of the test's file before its folder goes.
    Program().Saved = SavedDraws(DefaultSavedDrawsPath(), testing::kTestBusyTimeout);
}

AnalyzerWindow& ProgramTest::Front() { return static_cast<AnalyzerWindow&>(*main_->InFront()); }

AnalyzerWindow& ProgramTest::OpenScreen(int buttonId) {
    Click(*main_, buttonId);
    return Front();
}

void ProgramTest::ForEachWindow(const std::function<void(AnalyzerWindow&)>& visit,
                                const std::function<void()>& beforeOpening) {
    visit(*main_);
    std::vector<int> ids;
    for (const ListedScreen& listed : ScreenList()) ids.push_back(listed.Entry->ScreenId);
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) {
        if (beforeOpening) beforeOpening();
        AnalyzerWindow& first = OpenScreen(command::OpenScreen(id));
        ASSERT_NE(&first, main_) << "screen " << id << " did not open";
        visit(first);
        if (first.FindCommand(command::kOpenFollowOn, CommandSource::Button) != nullptr) {
            if (beforeOpening) beforeOpening();
            Click(first, command::kOpenFollowOn);
            AnalyzerWindow& followOn = Front();
            ASSERT_NE(&followOn, &first) << "screen " << id << " opened no follow-on screen";
            visit(followOn);
            Click(followOn, command::kExitFollowOn);
        }
        Click(first, command::kExit);
        ASSERT_EQ(&Front(), main_) << "screen " << id << " did not return to the main window";
    }
}

}  // namespace zt::testing
