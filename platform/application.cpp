#include "platform/application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>

#include "platform/system_font.h"

namespace platform {
namespace {

// The session asks the program to end with SIGTERM, at logout for one. The
// handler only writes a byte to this pipe; the message loop reads it.
int terminationPipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int) {
    const int savedErrno = errno;
    const char byte = 0;
    // A full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
    errno = savedErrno;
}

constexpr int kEndSessionRetryMs = 50;

}  // namespace

struct Application::State {
    QApplication app;
    std::unique_ptr<QSocketNotifier> termination;
    bool inMessageLoop = false;

    State(int& argc, char** argv) : app(argc, argv) {}
    void WatchTerminationSignal();
    void EndSession();
};

void Application::State::WatchTerminationSignal() {
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    termination = std::make_unique<QSocketNotifier>(terminationPipe[0], QSocketNotifier::Read);
    QObject::connect(termination.get(), &QSocketNotifier::activated, &app, [this] {
        char bytes[16];
        while (::read(terminationPipe[0], bytes, sizeof bytes) > 0) {}
        EndSession();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}

// Cancels the open dialogs, then, once the program's own message loop runs
// again with none left, closes the top-level windows as the window manager
// does: the main window closes as through its system menu, which ends the
// program, and the screens ignore it and go with the main window.
void Application::State::EndSession() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isModal()) widget->close();
    if (!inMessageLoop || QThread::currentThread()->loopLevel() > 1 || QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(kEndSessionRetryMs, &app, [this] { EndSession(); });
        return;
    }
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::Window) widget->close();
}

Application::Application(int& argc, char** argv) : state_(std::make_unique<State>(argc, argv)) {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(SystemFont());
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral(ZT_APPLICATION_ID));
    state_->WatchTerminationSignal();
}

Application::~Application() {
    if (state_->termination) {
        std::signal(SIGTERM, SIG_DFL);
        state_->termination.reset();
        ::close(terminationPipe[0]);
        ::close(terminationPipe[1]);
        terminationPipe[0] = terminationPipe[1] = -1;
    }
}

int Application::Run() {
    state_->inMessageLoop = true;
    QApplication::exec();
    state_->inMessageLoop = false;
    // Windows closed in the last turn of the loop are released here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return 0;
}

}  // namespace platform
