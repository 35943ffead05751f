/*
 * Builds a window around a text view and tracks the presented ones in one process-wide list.
 * Subclasses fill it through toolbar(), addCloseButton() and showText(); present() then lists it,
 * restores its frame and brings it forward. The destructor takes it off the list.
 */
#include "views/git/ToolWindow.h"

#include "model/base/WindowFrame.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "views/preview/RawFileView.h"
#include "widgets/BarStrip.h"
#include "widgets/SymbolButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace quon {

namespace {

QList<QPointer<ToolWindow>>& windows()
{
    // The list owns no window: an entry turns null once its window is destroyed, which is why
    // open() checks each one.
    static QList<QPointer<ToolWindow>> list;
    return list;
}

} // namespace

ToolWindow::ToolWindow(const QString& frameName, QSize size, QSize smallest)
    : EscClosableWindow(frameName, false), m_size(size), m_view(new RawFileView(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(smallest);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_view, 1);
}

void ToolWindow::showText(const QString& text, const std::optional<QString>& language, std::optional<double> points,
    std::function<void(const PreviewZoom&)> onZoom)
{
    RawFileView::Value value;
    value.contents = text;
    value.language = language;
    value.fontSize = points;
    value.lineNumbers = false;
    value.wrapsLines = true;
    value.onZoom = std::move(onZoom);
    m_view->update(value);
}

BarStrip& ToolWindow::toolbar(int height, int inset, int spacing)
{
    // Built on the first call only; later calls return the same bar and ignore their arguments.
    // Index 0 puts it above the view that the constructor added.
    if (!m_bar) {
        m_bar = new BarStrip(height, inset, spacing, this);
        m_bar->setLineAtBottom();
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_bar);
    }
    return *m_bar;
}

void ToolWindow::addCloseButton()
{
    // toolbar() must have run before, since m_bar is null until then.
    auto* close = new SymbolButton(Symbol::xmark, QSize(22, 22), 12, m_bar);
    close->setObjectName(QStringLiteral("close"));
    close->setMargins(QMargins());
    //: Tooltip of a tool window's close button.
    close->setToolTip(tr("Close (Esc)"));
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
    m_bar->row()->addWidget(close);
}

ToolWindow::~ToolWindow()
{
    windows().removeAll(this);
}

void ToolWindow::present(ToolWindow* window)
{
    // A static initializer runs once, so the quit signal is connected at the first window and not
    // again for later ones.
    static const bool closesAtQuit
        = QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &ToolWindow::closeAll) != nullptr;
    Q_UNUSED(closesAtQuit);
    windows().append(window);
    window->restoreFrame(window->m_size);
    window->bringForward();
}

QList<ToolWindow*> ToolWindow::open()
{
    QList<ToolWindow*> result;
    for (const QPointer<ToolWindow>& window : std::as_const(windows()))
        if (window)
            result.append(window);
    return result;
}

void ToolWindow::closeAll()
{
    // Loops over the copy made by open(), so a window leaving the list meanwhile cannot disturb
    // the iteration.
    for (ToolWindow* window : open())
        window->close();
}

} // namespace quon
