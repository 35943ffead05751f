/*
 * Shows a DiffSession in a tool window and sends the user's zoom wishes back to it. The session
 * holds the text, the state and the font size; the window keeps no copy and reads them again
 * whenever one of the session's two signals arrives. Buttons and the text view's gestures both end
 * in the session's zoom, and the new size comes back through fontSizeChanged. DiffWindows::show
 * builds the window, presents it and then starts the session.
 */
#include "views/git/DiffWindow.h"

#include "model/git/DiffSession.h"
#include "model/preview/PreviewZoomGesture.h"
#include "syntax/DiffHighlight.h"
#include "widgets/BarStrip.h"
#include "widgets/ElidedLabel.h"
#include "widgets/Spinner.h"
#include "widgets/SymbolButton.h"

#include <QHBoxLayout>

namespace quon {

namespace {

SymbolButton* icon(Symbol symbol, const QString& help, QWidget* parent)
{
    auto* button = new SymbolButton(symbol, QSize(22, 22), 14, parent);
    button->setMargins(QMargins());
    button->setToolTip(help);
    return button;
}

} // namespace

DiffWindow::DiffWindow(DiffSession* session)
    : ToolWindow(QStringLiteral("DiffWindow"), QSize(900, 640), QSize(480, 300)), m_session(session)
{
    // The window becomes the session's QObject parent, so deleting the window deletes the session
    // and m_session can stay a plain pointer.
    session->setParent(this);
    setWindowTitle(session->title());
    BarStrip* bar = &toolbar(30, 4, 2);
    // The text view's own gestures, as in the text preview.
    const QString wheel = PreviewZoomGesture::wheelHint();
    //: Tooltip of a diff window's button; %1 is how the wheel zooms, such as "Ctrl + wheel".
    m_smaller = icon(Symbol::textSmaller, tr("Smaller text (%1)").arg(wheel), bar);
    //: Tooltip of a diff window's button; %1 is how the wheel zooms, such as "Ctrl + wheel".
    m_larger = icon(Symbol::textLarger, tr("Larger text (%1)").arg(wheel), bar);
    //: Tooltip of a diff window's button; %1 is the key that resets the size, such as "Ctrl+Alt+0".
    m_reset = icon(
        Symbol::arrowCounterclockwise, tr("Text size of the list (%1)").arg(PreviewZoomGesture::resetHint()), bar);
    m_smaller->setObjectName(QStringLiteral("smaller"));
    m_larger->setObjectName(QStringLiteral("larger"));
    m_reset->setObjectName(QStringLiteral("reset"));
    connect(m_smaller, &QAbstractButton::clicked, session, [session] { session->zoom(PreviewZoom::step(-1)); });
    connect(m_larger, &QAbstractButton::clicked, session, [session] { session->zoom(PreviewZoom::step(1)); });
    connect(m_reset, &QAbstractButton::clicked, session, [session] { session->zoom(PreviewZoom::reset()); });
    bar->row()->addWidget(m_smaller);
    bar->row()->addWidget(m_larger);
    bar->row()->addWidget(m_reset);
    bar->row()->addStretch(1);
    bar->row()->addSpacing(8);
    m_spinner = new Spinner(14, bar);
    bar->row()->addWidget(m_spinner);
    bar->row()->addSpacing(4);
    m_summary = new ElidedLabel(Qt::ElideRight, bar);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont font = m_summary->font();
    font.setPointSize(12);
    m_summary->setFont(font);
    bar->row()->addWidget(m_summary);
    addCloseButton();

    // Later changes arrive by signal, but the first state and size have to be fetched by hand,
    // once the widgets that both methods touch exist.
    connect(session, &DiffSession::stateChanged, this, &DiffWindow::showState);
    connect(session, &DiffSession::fontSizeChanged, this, &DiffWindow::showSize);
    showState();
    showSize();
}

void DiffWindow::showState()
{
    const bool running = m_session->state().kind == DiffSession::State::Kind::running;
    m_spinner->setVisible(running);
    m_summary->setText(m_session->summary());
    showText();
}

void DiffWindow::showSize()
{
    const double size = m_session->currentSize();
    // At either limit the button that would go past it is disabled.
    m_smaller->setEnabled(size > DiffSession::smallest);
    m_larger->setEnabled(size < DiffSession::largest);
    // Reset is on only while the session has a size of its own.
    m_reset->setEnabled(m_session->fontSize().has_value());
    showText();
}

void DiffWindow::showText()
{
    // The handler holds a QPointer, which turns null when the session is deleted, so a late zoom
    // is dropped.
    const QPointer<DiffSession> session(m_session);
    ToolWindow::showText(m_session->text(), DiffHighlight::language.toString(), m_session->currentSize(),
        [session](const PreviewZoom& zoom) {
            if (session)
                session->zoom(zoom);
        });
}

namespace DiffWindows {

DiffWindow* show(DiffSession* session)
{
    auto* window = new DiffWindow(session);
    ToolWindow::present(window);
    // Started last, when the constructor has already connected the signals.
    session->start(DiffRunner {});
    return window;
}

} // namespace DiffWindows

} // namespace quon
