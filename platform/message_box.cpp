#include "platform/message_box.h"

#include <QMessageBox>
#include <QString>

#include <utility>

#include "platform/window.h"
#include "platform/window_native.h"

namespace platform {
namespace {

MessageBoxObserver& Observer() {
    static MessageBoxObserver observer;
    return observer;
}

}  // namespace

void ShowMessageBox(Window* owner, const std::string& caption, const std::string& text) {
    if (Observer()) {
        Observer()(caption, text);
        return;
    }
    QWidget* parent = owner != nullptr && owner->Exists() ? owner->Native()->frame : nullptr;
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void SetMessageBoxObserver(MessageBoxObserver observer) { Observer() = std::move(observer); }

}  // namespace platform
