#include "platform/window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <optional>

#include "platform/painter_device_context.h"
#include "platform/recording_device_context.h"
#include "platform/tee_device_context.h"
#include "platform/window_native.h"

namespace platform {
namespace {

constexpr QRgb kBackground = qRgb(192, 192, 192);

std::optional<WindowClass>& RegisteredClass() {
    static std::optional<WindowClass> windowClass;
    return windowClass;
}

QIcon IconOf(const Bitmap& bitmap) {
    QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Rgb c = bitmap.PixelAt(x, y);
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    return QIcon(QPixmap::fromImage(image));
}

void AddMenuEntries(QMenu* menu, const std::vector<MenuEntry>& entries, WindowNative& native, Window& window) {
    for (const MenuEntry& entry : entries) {
        if (entry.IsPopup()) {
            AddMenuEntries(menu->addMenu(QString::fromStdString(entry.text)), entry.items, native, window);
            continue;
        }
        QAction* action = menu->addAction(QString::fromStdString(entry.text));
        const int id = entry.id;
        QObject::connect(action, &QAction::triggered, native.frame, [&window, id] { window.ReceiveMenuCommand(id); });
        native.actions[id] = action;
    }
}

}  // namespace

void RegisterWindowClass(WindowClass windowClass) {
    QApplication::setWindowIcon(IconOf(windowClass.icon));
    RegisteredClass() = std::move(windowClass);
}

bool IsWindowClassRegistered() { return RegisteredClass().has_value(); }

Window* WindowOfWidget(QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* frame = dynamic_cast<FrameWidget*>(widget)) return &frame->owner;
        if (auto* client = dynamic_cast<ClientWidget*>(widget)) return &client->owner;
        if (widget->isWindow()) break;
    }
    return nullptr;
}

FrameWidget::FrameWidget(Window& ownerWindow) : owner(ownerWindow) {}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // Only a window with a system menu can be closed by the window manager.
    event->ignore();
    if (hasSystemMenu) QTimer::singleShot(0, this, [this] { owner.CloseWindow(); });
}

ClientWidget::ClientWidget(Window& ownerWindow, QWidget* parent)
    : QWidget(parent), owner(ownerWindow), surface(kClientWidth, kClientHeight, QImage::Format_RGB32) {
    surface.fill(kBackground);
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    const QRect all(0, 0, kClientWidth, kClientHeight);
    pendingPaint = all;
    pendingErase = all;
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    if (!pendingPaint.isEmpty()) {
        const QRegion region = pendingPaint;
        const QRegion erase = pendingErase & region;
        pendingPaint = QRegion();
        pendingErase = QRegion();
        QPainter painter(&surface);
        for (const QRect& r : erase) painter.fillRect(r, QColor(kBackground));
        painter.setClipRegion(region);
        PainterDeviceContext dc(painter);
        owner.RunPaintCycle(dc);
    }
    QPainter widgetPainter(this);
    widgetPainter.drawImage(event->rect(), surface, event->rect());
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    owner.OnLeftButtonDown(p.x(), p.y());
}

Window::Window(Window* parent, std::string title)
    : parent_(parent), title_(std::move(title)), native_(std::make_unique<WindowNative>()) {
    native_->frame = new FrameWidget(*this);
    native_->frame->setWindowTitle(QString::fromStdString(title_));
    auto* layout = new QVBoxLayout(native_->frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    native_->menuBar = new QMenuBar(native_->frame);
    native_->menuBar->setNativeMenuBar(false);
    layout->setMenuBar(native_->menuBar);
    native_->client = new ClientWidget(*this, native_->frame);
    layout->addWidget(native_->client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetSystemMenu(parent == nullptr);
    if (parent_ != nullptr) parent_->native_->ownedWindows.push_back(this);
}

Window::~Window() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->native_->ownedWindows;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    delete native_->frame;
}

void Window::AddButton(int id, const std::string& text, int x, int y, int width, int height) {
    auto* button = new QPushButton(QString::fromStdString(text), native_->client);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(x, y, width, height);
    QObject::connect(button, &QPushButton::clicked, native_->frame, [this, id] { DeliverButtonCommand(id); });
    native_->buttons[id] = button;
}

void Window::SetMenu(const MenuResource& menu) {
    for (const MenuEntry& popup : menu.popups) {
        QMenuBar* bar = native_->menuBar;
        if (popup.text == "Help") {
            if (native_->helpBar == nullptr) {
                native_->helpBar = new QMenuBar(native_->menuBar);
                native_->helpBar->setNativeMenuBar(false);
                native_->menuBar->setCornerWidget(native_->helpBar, Qt::TopRightCorner);
            }
            bar = native_->helpBar;
        }
        QMenu* qmenu = bar->addMenu(QString::fromStdString(popup.text));
        AddMenuEntries(qmenu, popup.items, *native_, *this);
    }
}

void Window::SetSystemMenu(bool present) {
    native_->frame->hasSystemMenu = present;
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (present) flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    native_->frame->setWindowFlags(flags);
}

void Window::Create() {
    if (native_->created) return;
    native_->created = true;
    FrameWidget* frame = native_->frame;
    frame->move(0, 0);
    frame->winId();
    if (parent_ != nullptr && parent_->native_->frame->windowHandle() != nullptr && frame->windowHandle() != nullptr)
        frame->windowHandle()->setTransientParent(parent_->native_->frame->windowHandle());
    frame->show();
    frame->raise();
    frame->activateWindow();
    native_->client->setFocus(Qt::OtherFocusReason);
}

Window* Window::InFront() {
    Window* front = this;
    for (;;) {
        Window* newest = nullptr;
        for (Window* owned : front->native_->ownedWindows)
            if (owned->Exists()) newest = owned;
        if (newest == nullptr) return front;
        front = newest;
    }
}

bool Window::Exists() const { return native_->created && !destroyed_; }

void Window::EnableMenuItem(int id, bool enabled) {
    if (auto it = native_->actions.find(id); it != native_->actions.end()) it->second->setEnabled(enabled);
}

bool Window::IsMenuItemEnabled(int id) const {
    auto it = native_->actions.find(id);
    return it != native_->actions.end() && it->second->isEnabled();
}

bool Window::HasMenuItem(int id) const { return native_->actions.count(id) != 0; }

void Window::InvalidateRect(int left, int top, int right, int bottom) {
    const QRect rect(left, top, right - left, bottom - top);
    native_->client->pendingPaint += rect;
    native_->client->update(rect);
}

namespace {

// Draws on a window's surface outside the paint cycle and shows the result
// when released.
class WindowDeviceContext : public DeviceContext {
public:
    WindowDeviceContext(ClientWidget& client, RecordingDeviceContext* recorder)
        : client_(client), painter_(&client.surface), painterContext_(painter_) {
        target_ = &painterContext_;
        if (recorder != nullptr) {
            recorder->ResetState();
            tee_.emplace(painterContext_, *recorder);
            target_ = &*tee_;
        }
    }
    ~WindowDeviceContext() override {
        painter_.end();
        client_.update();
    }
    Pen SelectPen(const Pen& pen) override { return target_->SelectPen(pen); }
    Brush SelectBrush(const Brush& brush) override { return target_->SelectBrush(brush); }
    void MoveTo(int x, int y) override { target_->MoveTo(x, y); }
    void LineTo(int x, int y) override { target_->LineTo(x, y); }
    void Rectangle(int l, int t, int r, int b) override { target_->Rectangle(l, t, r, b); }
    void TextOut(int x, int y, std::string_view text, int count) override { target_->TextOut(x, y, text, count); }
    Rgb SetTextColor(Rgb colour) override { return target_->SetTextColor(colour); }
    Rgb SetBkColor(Rgb colour) override { return target_->SetBkColor(colour); }
    void CopyBitmap(int x, int y, const Bitmap& bitmap) override { target_->CopyBitmap(x, y, bitmap); }

private:
    ClientWidget& client_;
    QPainter painter_;
    PainterDeviceContext painterContext_;
    std::optional<TeeDeviceContext> tee_;
    DeviceContext* target_;
};

}  // namespace

std::unique_ptr<DeviceContext> Window::GetDC() {
    return std::make_unique<WindowDeviceContext>(*native_->client, recorder_);
}

void Window::RunPaintCycle(DeviceContext& dc) {
    if (recorder_ != nullptr) {
        recorder_->ResetState();
        TeeDeviceContext tee(dc, *recorder_);
        Paint(tee);
    } else {
        Paint(dc);
    }
}

void Window::CloseWindow() {
    if (destroyed_ || !CanClose()) return;
    DestroyNow();
}

void Window::DestroyNow() {
    if (destroyed_) return;
    const std::vector<Window*> owned = native_->ownedWindows;
    for (Window* window : owned) window->DestroyNow();
    destroyed_ = true;
    OnDestroy();
    native_->frame->hide();
    // The object may be in the middle of one of its own handlers: release it
    // once control is back in the message loop.
    QTimer::singleShot(0, [this] { delete this; });
}

void Window::SendCommand(int id) { ReceiveMenuCommand(id); }

void Window::DeliverButtonCommand(int id) {
    if (destroyed_) return;
    HandleCommand(id, CommandSource::Button);
}

void Window::ReceiveMenuCommand(int id) {
    if (destroyed_ || id >= kFirstSystemCommandId) return;
    Window* target = nullptr;
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* w = focus; w != nullptr && target == nullptr; w = w->parentWidget()) {
        target = WindowOfWidget(w);
        if (w == native_->frame) break;
    }
    if (target == nullptr || !target->Exists()) target = InFront();
    DeliverCommand(*target, id);
}

void Window::DeliverCommand(Window& target, int id) {
    // A window without an entry passes the command on towards the window that
    // received it: to its owner, or to the receiver when it has none.
    for (Window* w = &target; w != nullptr;) {
        if (w->HandleCommand(id, CommandSource::Menu)) return;
        if (w == this) return;
        w = w->parent_ != nullptr ? w->parent_ : this;
    }
}

void Window::Paint(DeviceContext&) {}
bool Window::HandleCommand(int, CommandSource) { return false; }
void Window::OnLeftButtonDown(int, int) {}

void Window::OnDestroy() {
    if (parent_ == nullptr) QuitMessageLoop();
}

// exit rather than quit: quit first asks every window to close, and the
// windows of this program refuse a close they did not ask for themselves.
// Only a running loop is ended: an exit without one would end every loop
// started after it at once, a modal dialog's too.
void QuitMessageLoop() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace platform
