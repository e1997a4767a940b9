#pragma once

#include <string>

#include "platform/window.h"

namespace zt {

using platform::DeviceContext;

// The program's window class: the main window is an AnalyzerWindow itself, and
// the thirteen screens derive from it. Every command reaches the one shared
// handler table (after a screen's own entries, for the three screens that have
// some). Only the main window holds a picture.
class AnalyzerWindow : public platform::Window {
public:
    // The main window, constructed as the program starts: its buttons, menu,
    // the draw store, the first random set and the tested number.
    static AnalyzerWindow* ConstructMainWindow();

    void Create() override;
    void Paint(DeviceContext& dc) override;
    bool HandleCommand(int id, platform::CommandSource source) override;
    void OnDestroy() override;

    AnalyzerWindow* ParentScreen() const { return static_cast<AnalyzerWindow*>(Parent()); }
    bool HoldsPicture() const { return picture_ != nullptr; }

protected:
    AnalyzerWindow(AnalyzerWindow* parent, std::string title);

    // The small tables some screens put in front of the shared one.
    virtual bool HandleOwnCommand(int id, platform::CommandSource source);

private:
    const platform::Bitmap* picture_ = nullptr;
};

// The main window while the program runs, or null.
AnalyzerWindow* MainWindow();

}  // namespace zt
