#include "platform/application.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/system_font.h"

namespace platform {

struct Application::State {
    QApplication app;
    State(int& argc, char** argv) : app(argc, argv) {}
};

Application::Application(int& argc, char** argv) : state_(std::make_unique<State>(argc, argv)) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(SystemFont());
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
