#include "platform/application.h"

#include <QApplication>
#include <QByteArray>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/classic_style.h"
#include "platform/system_font.h"

namespace platform {
namespace {

// The windows are drawn in whole pixels: a scale factor asked for in the
// environment is rounded to a whole number as the screens' own factors are.
void UseWholeScaleFactors() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const char* asked = std::getenv("QT_SCALE_FACTOR");
    if (asked == nullptr || *asked == '\0') return;
    bool isNumber = false;
    const double factor = QByteArray(asked).toDouble(&isNumber);
    if (!isNumber || factor <= 0) return;
    const long whole = std::max(1L, std::lround(factor));
    setenv("QT_SCALE_FACTOR", std::to_string(whole).c_str(), 1);
}

}  // namespace

struct Application::State {
    QApplication app;
    State(int& argc, char** argv) : app(argc, argv) {}
};

Application::Application(int& argc, char** argv)
    : state_((UseWholeScaleFactors(), std::make_unique<State>(argc, argv))) {
    // A style of our own, so that no desktop theme changes the look.
    QApplication::setStyle(new look::ClassicStyle);
    QApplication::setFont(SystemFont());
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
    QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

int Application::Run() {
    QApplication::exec();
    // Windows closed in the last turn of the loop are released here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return 0;
}

}  // namespace platform
