#include "views/git/ToolWindow.h"

#include "model/base/WindowFrame.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "views/preview/RawFileView.h"
#include "widgets/BarStrip.h"
#include "widgets/SymbolButton.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

namespace quon {

namespace {

QList<QPointer<ToolWindow>>& windows()
{
    static QList<QPointer<ToolWindow>> list;
    return list;
}

bool onSomeScreen(const QRectF& frame)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(),
        [&frame](const QScreen* screen) { return QRectF(screen->availableGeometry()).intersects(frame); });
}

} // namespace

ToolWindow::ToolWindow(QString frameName, QSize size, QSize smallest)
    : m_frameName(std::move(frameName)), m_size(size), m_view(new RawFileView(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::Window);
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
    if (!m_bar) {
        m_bar = new BarStrip(height, inset, spacing, this);
        m_bar->setLineAtBottom();
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, m_bar);
    }
    return *m_bar;
}

void ToolWindow::addCloseButton()
{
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
    static const bool closesAtQuit
        = QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, &ToolWindow::closeAll) != nullptr;
    Q_UNUSED(closesAtQuit);
    windows().append(window);
    window->place();
    window->show();
    window->raise();
    window->activateWindow();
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
    for (ToolWindow* window : open())
        window->close();
}

void ToolWindow::place()
{
    QSize size = m_size;
    const std::optional<QString> stored = AppSettings::shared().defaults().text(m_frameName);
    if (const auto frame = stored ? WindowFrame::rectFromText(*stored) : std::nullopt)
        if (frame->width() >= 100 && frame->height() >= 100 && onSomeScreen(*frame))
            size = frame->size().toSize();
    resize(size.expandedTo(minimumSize()));
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && WindowFrame::placesWindows()) {
        QRect frame(QPoint(), this->size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    AppSettings::shared().defaults().set(m_frameName, WindowFrame::rectText(QRectF(geometry())));
    QWidget::closeEvent(event);
}

} // namespace quon
