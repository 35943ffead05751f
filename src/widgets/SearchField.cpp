/*
 * Lets an owner drive the text and the focus through update(), and hands Return, Enter and Escape
 * to callbacks instead of the line edit. The focus number is compared with the last one served, so
 * repeating an update with the same number does not take the keyboard again.
 */
#include "widgets/SearchField.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace quon {

SearchField::SearchField(QWidget* parent) : QLineEdit(parent)
{
    //: Placeholder of the preview's find field
    setPlaceholderText(tr("Find"));
    QFont small = font();
    small.setPointSizeF(12);
    setFont(small);
    setClearButtonEnabled(false);
}

void SearchField::update(const QString& text, int focus)
{
    if (this->text() != text && !hasFocus())
        setText(text);
    if (m_focus == focus)
        return;
    m_focus = focus;
    // The guarded pointer covers a field deleted before the timer fires, and a field that is
    // hidden by then does not take the focus.
    QTimer::singleShot(0, this, [self = QPointer<SearchField>(this)] {
        if (!self || !self->isVisible())
            return;
        self->setFocus(Qt::OtherFocusReason);
        self->selectAll();
    });
}

void SearchField::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() & Qt::ShiftModifier)
            previous();
        else
            next();
        return;
    case Qt::Key_Escape:
        close();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

} // namespace quon
