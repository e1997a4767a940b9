#include "analyses/regression_screen.h"

#include "shell/screen_framework.h"

namespace zt {

RegressionScreen::RegressionScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 2);
}

void RegressionScreen::Paint(DeviceContext&) {}

}  // namespace zt
