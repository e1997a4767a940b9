#include "entry/entry_date_screen.h"

#include "shell/screen_framework.h"

namespace zt {

EntryDateScreen::EntryDateScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 7);
}

void EntryDateScreen::Paint(DeviceContext&) {}

}  // namespace zt
