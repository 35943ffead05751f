/*
 * Shows tool output as selectable text and turns zoom input into a signal instead of resizing
 * itself. Both event handlers only emit zoomed; the font changes when the owner calls
 * setPointSize. Input without Ctrl goes to QPlainTextEdit.
 */
#include "app/git/ToolTextView.h"

#include "app/keys/KeyEvents.h"
#include "app/preview/PreviewZoomGesture.h"
#include "app/preview/WheelZoom.h"
#include "app/settings/AppSettings.h"

#include <QKeyEvent>
#include <QWheelEvent>

namespace quon {

namespace {

// The character a zoom key stands for, whatever the keyboard's shift level.
QString zoomCharacter(const QKeyEvent& event)
{
    // Shift must not matter: Ctrl with the = key counts as + even when Shift is up.
    switch (event.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return QStringLiteral("+");
    case Qt::Key_Minus:
        return QStringLiteral("-");
    case Qt::Key_0:
        return QStringLiteral("0");
    default:
        return event.text();
    }
}

} // namespace

ToolTextView::ToolTextView(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setFrameShape(QFrame::NoFrame);
    setUndoRedoEnabled(false);
    setFont(AppSettings::shared().listFont());
}

void ToolTextView::setPointSize(double points)
{
    QFont font = AppSettings::shared().listFont();
    font.setPointSizeF(points);
    // The family is read from the settings on each call, so a changed list font arrives even at
    // the same size; an equal font is skipped to spare a new layout.
    if (font != this->font())
        setFont(font);
}

void ToolTextView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        const KeyStroke::Modifiers modifiers(KeyStroke::Modifier::control);
        if (const auto zoom = PreviewZoomGesture::action(zoomCharacter(*event), KeyEvents::unknownKeyCode, modifiers)) {
            emit zoomed(*zoom);
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ToolTextView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // A movement too small for a step emits nothing, yet the event is still accepted, so the text
    // does not scroll during a zoom.
    if (const int steps = WheelZoom::steps(*event, m_travel))
        emit zoomed(PreviewZoom::step(steps));
    event->accept();
}

} // namespace quon
