/*
 * A line editor that its owner refreshes through update and that hands Return, Enter, Escape and
 * Down to callbacks, while other keys edit as usual.
 */
#include "widgets/BarField.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace quon {

BarField::BarField(QWidget* parent) : QLineEdit(parent)
{
    QFont small = font();
    small.setPointSizeF(12);
    setFont(small);
}

void BarField::update(const QString& text, const QString& placeholder, int focus, bool selectsAll)
{
    setPlaceholderText(placeholder);
    // setText drops the selection and the undo history, so text that already matches is left
    // alone.
    if (this->text() != text) {
        setText(text);
        setCursorPosition(int(text.size()));
    }
    if (m_focus == focus)
        return;
    // The token counts as used from here on, even if the field is hidden when the deferred step
    // runs.
    m_focus = focus;
    QPointer<BarField> self(this);
    QTimer::singleShot(0, this, [self, selectsAll] {
        if (!self || !self->isVisible())
            return;
        self->setFocus(Qt::OtherFocusReason);
        if (selectsAll)
            self->selectAll();
        else
            self->setCursorPosition(int(self->text().size()));
    });
}

void BarField::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commit();
        return;
    case Qt::Key_Escape:
        cancel();
        return;
    case Qt::Key_Down:
        down();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

} // namespace quon
