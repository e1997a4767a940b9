#include "random/random_screen.h"

#include "shell/screen_framework.h"

namespace zt {

RandomScreen::RandomScreen(AnalyzerWindow* parent, std::string title) : AnalyzerWindow(parent, std::move(title)) {
    ConstructScreenFrame(*this, 10);
}

void RandomScreen::Paint(DeviceContext&) {}

void GenerateRandomNumbersCommand(AnalyzerWindow&, int) {}

}  // namespace zt
