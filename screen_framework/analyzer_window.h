#pragma once

#include <span>
#include <string>

#include "platform/dialog.h"
#include "platform/window.h"

namespace zt {

using platform::CommandSource;
using platform::DeviceContext;

class AnalyzerWindow;

// A help item of a window's menu and the dialog it opens.
struct HelpDialog {
    int Command = 0;
    const platform::DialogTemplate& (*Template)() = nullptr;
};

// One entry of a command table: the commands `First` to `Last` of one source
// and the handler that runs for the window they were delivered to.
struct CommandEntry {
    CommandSource Source;
    int First;
    int Last;
    void (*Handler)(AnalyzerWindow& window, int id);
};

// How a command travels. A push button's click goes to the button's own
// window. A menu item, and an internal command sent to the main window, goes
// to the window that holds the keyboard focus (the screen in front), and on
// to its owner while a window has no entry for it. Each window looks the
// command up in its own table first and then in the table shared by every
// window (SharedCommands), and runs the handler it finds for itself. Between
// the two come the help items (FindHelp).
//
// The program's window class: the main window and every screen derive from
// it. Only the main window holds a picture. Files dropped on any of them
// go to the main window, which takes or refuses them.
class AnalyzerWindow : public platform::Window {
public:
    void Create() override;
    void Paint(DeviceContext& dc) override;
    bool HandleCommand(int id, CommandSource source) override;
    void OnFilesDropped(const platform::FileDrop& drop) override;
    void OnDestroy() override;
    // A screen has no close box; a close request that a window manager
    // delivers anyway acts as the screen's Exit.
    void OnCloseRequest() override;

    // The entry that takes the command on this window, or null.
    const CommandEntry* FindCommand(int id, CommandSource source) const;
    // The help items this window takes, each with its dialog: those of its
    // menu, and for the main window every help item of the program.
    virtual std::span<const HelpDialog> HelpDialogs() const { return {}; }
    // The dialog of a help item on this window: its own, or else the main
    // window's; null when neither takes the item.
    const HelpDialog* FindHelp(int id) const;

    // The ScreenId this window stands for while it is in front: 0 for the main
    // window.
    virtual int ScreenNumber() const { return 0; }
    AnalyzerWindow* ParentScreen() const { return static_cast<AnalyzerWindow*>(Parent()); }
    bool HoldsPicture() const { return picture_ != nullptr; }

protected:
    AnalyzerWindow(AnalyzerWindow* parent, std::string title);

    // The commands this window's class handles itself, before the shared ones.
    virtual std::span<const CommandEntry> OwnCommands() const { return {}; }

    // The handler of an entry that calls a member function of the window's
    // own class: `OwnCommand<&Screen::Member>`.
    template <auto Member>
    static void OwnCommand(AnalyzerWindow& window, int id);

private:
    const platform::Bitmap* picture_ = nullptr;
};

namespace detail {
template <class>
struct MemberOf;
template <class Screen>
struct MemberOf<void (Screen::*)(int)> {
    using Class = Screen;
};
}  // namespace detail

template <auto Member>
void AnalyzerWindow::OwnCommand(AnalyzerWindow& window, int id) {
    using Screen = typename detail::MemberOf<decltype(Member)>::Class;
    (static_cast<Screen&>(window).*Member)(id);
}

// The main window while the program runs (Program().MainWindow), or null.
AnalyzerWindow* MainWindow();

}  // namespace zt
