#include "views/ops/OperationsWindow.h"

#include "model/ops/OperationCenter.h"
#include "views/ops/OperationsView.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int aboveBottom = 48;
constexpr Qt::WindowFlags flags
    = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus;

// Wayland lets no client place its windows; there the compositor does.
bool canPlaceWindows()
{
    return !QGuiApplication::platformName().startsWith(u"wayland");
}

} // namespace

OperationsWindow::OperationsWindow(OperationCenter& center, MainWindowFinder mainWindow)
    : QWidget(nullptr, flags), m_mainWindow(std::move(mainWindow)), m_view(new OperationsView(center))
{
    //: Title of the window listing running copies and moves
    setWindowTitle(tr("Operations"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(&center, &OperationCenter::runningChanged, this, &OperationsWindow::fitList);
    fitList();
}

void OperationsWindow::follow(OperationCenter& center, QObject* owner, MainWindowFinder mainWindow)
{
    // A main window takes its child windows along when it closes; then the
    // next request makes a new one. The connections end with the owner, and
    // the last of them takes a window that is still there along.
    auto window = std::shared_ptr<QPointer<OperationsWindow>>(new QPointer<OperationsWindow>, [](auto* held) {
        delete held->data();
        delete held;
    });
    QObject::connect(&center, &OperationCenter::windowWanted, owner, [&center, window, mainWindow] {
        if (!*window)
            *window = new OperationsWindow(center, mainWindow);
        (*window)->present();
    });
    QObject::connect(&center, &OperationCenter::windowDismissed, owner, [window] {
        if (*window)
            (*window)->dismiss();
    });
}

QWidget* OperationsWindow::activeMainWindow()
{
    if (QWidget* active = QApplication::activeWindow(); active && !qobject_cast<OperationsWindow*>(active))
        return active->window();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible())
            return widget;
    return nullptr;
}

void OperationsWindow::present()
{
    QWidget* mainWindow = m_mainWindow ? m_mainWindow() : nullptr;
    bool placing = mainWindow && !isVisible();
    if (mainWindow && parentWidget() != mainWindow) {
        setParent(mainWindow, flags);
        placing = true;
    }
    show();
    // Placed once shown, when the frame around it is known.
    if (placing)
        place(mainWindow);
    raise();
}

void OperationsWindow::dismiss()
{
    hide();
    setParent(nullptr, flags);
}

void OperationsWindow::place(QWidget* mainWindow)
{
    if (!canPlaceWindows())
        return;
    const QRect main = mainWindow->frameGeometry();
    const QSize own = frameGeometry().size();
    move(main.x() + main.width() / 2 - own.width() / 2, main.y() + main.height() - aboveBottom - own.height());
}

void OperationsWindow::fitList()
{
    setFixedSize(m_view->sizeHint());
}

} // namespace quon
